#include "platform/Zeilen.h"

#include <algorithm>

namespace plattform {

std::vector<std::string_view> ZeilenTeilen(std::string_view text, Zeilenart art) {
    if (art.OhneBom && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> zeilen;
    // Room for every line at once: a list of thousands would otherwise be moved again and again.
    zeilen.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t anfang = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r';
        if (!cr && text[i] != '\n') continue;
        const bool crlf = cr && i + 1 < text.size() && text[i + 1] == '\n';
        if (cr && !crlf && !art.CrAllein && i + 1 < text.size()) continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        if (crlf) ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
    return zeilen;
}

} // namespace plattform
