#pragma once
// Text split into lines. The files differ only in what they accept: the lists written by old
// editors may end a line with a CR alone, the map catalogue may begin with a byte-order mark, and
// a save game ends its lines with LF or CR LF only, so a CR inside a line is data.

#include <string_view>
#include <vector>

namespace plattform {

struct Zeilenart {
    bool CrAllein = true; // a CR on its own ends a line too
    bool OhneBom = false; // a leading UTF-8 byte-order mark is dropped
};

// The lines without their ends (LF, CR LF, and a lone CR as the kind allows; without lone CRs, a CR
// at the very end still closes the last line). A last line without an end counts unless it is empty.
std::vector<std::string_view> ZeilenTeilen(std::string_view text, Zeilenart art = {});

} // namespace plattform
