#pragma once
// Help topics a rule asks to open, in the order they open; the caller opens them (the viewer is
// started and not waited for, so nothing else happens in between).

#include <string>
#include <vector>

using Hilfethemen = std::vector<std::string>;
