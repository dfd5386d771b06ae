#pragma once
// The entry of the game: shows the splash window, whose timer does the rest.

void Main();
