/*
 * Checks which library names openMpvLibrary accepts and what it reports on stderr when it finds
 * none usable.
 */
#include "platform/mpv/MpvLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::mpv {
namespace {

// The two cases fail at different stages: the first name cannot be opened, while libm opens but
// lacks the mpv function looked up in it.
TEST(MpvLibrary, RefusesALibraryThatIsMissingOrIsNoLibmpv) {
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"libno-such-library.so.9", "libno-such-library.so.9: cannot open shared object file"},
        {"libm.so.6", "libm.so.6: it has no mpv_client_api_version"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(openMpvLibrary({c.name})) << c.name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("mpv: libmpv could not be loaded", 0), 0u) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    }
}

// Needs libmpv.so.2 on the machine. Calling error_string shows that the returned function pointers
// work.
TEST(MpvLibrary, FallsBackToTheNextName) {
    const std::optional<MpvApi> api = openMpvLibrary({"libno-such-library.so.9", "libmpv.so.2"});
    ASSERT_TRUE(api);
    EXPECT_STREQ(api->error_string(MPV_ERROR_SUCCESS), "success");
}

} // namespace
} // namespace platform::mpv
