// Runs the tests headless with the scripted host in place.

#include "SkriptHost.h"

#include "forms/Anwendung.h"
#include "platform/Host.h"

#include <gtest/gtest.h>

SkriptHost& skript() {
    static SkriptHost h;
    return h;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Anwendung app(argc, argv);
    plattform::HostSetzen(&skript());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
