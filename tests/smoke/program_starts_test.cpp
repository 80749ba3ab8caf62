#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The built game executable starts and ends with exit code 0 when asked nothing of it.
TEST(Program, StartsAndEndsCleanly) {
    std::string cmd = std::string("\"") + TARVOKIN_EXE + "\" --resetls >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    ASSERT_NE(rc, -1);
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);
}
