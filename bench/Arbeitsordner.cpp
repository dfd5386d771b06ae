#include "Arbeitsordner.h"

#include "platform/Programmordner.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

bool NurGelesen(const fs::directory_entry& e) {
    const auto ext = e.path().extension();
    const bool ausführbar =
        (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none || ext == ".exe";
    return ausführbar || ext == ".lumo";
}

} // namespace

fs::path GebauterProgrammordner() {
    return TARVO_PROGRAMMORDNER;
}

Arbeitsordner::Arbeitsordner() {
    std::string muster = (fs::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    if (!::mkdtemp(muster.data())) throw std::runtime_error("no scratch folder under " + muster);
    pfad_ = muster;
    for (const auto& e : fs::directory_iterator(GebauterProgrammordner())) {
        if (!e.is_regular_file()) continue;
        const fs::path ziel = pfad_ / e.path().filename();
        if (NurGelesen(e))
            fs::create_symlink(e.path(), ziel);
        else
            fs::copy_file(e.path(), ziel);
    }
    plattform::ProgrammordnerSetzen(pfad_);
}

Arbeitsordner::~Arbeitsordner() {
    std::error_code f;
    fs::remove_all(pfad_, f);
}
