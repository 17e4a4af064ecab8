#include "platform/mpv/MpvStartup.h"

#include "TestMedia.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform::mpv {
namespace {

// Whether an mpv started as the player starts it opens something to play for path (what it
// opens may be a file that a folder or a playlist names rather than the path itself). A fresh
// instance each time, so that no event of an earlier load is taken for this one.
bool loadsSomething(const MpvApi& api, const std::string& path) {
    mpv_handle* ctx = startMpv(api, MpvStartOptions{});
    if (ctx == nullptr)
        return false;
    const char* load[] = {"loadfile", path.c_str(), "replace", nullptr};
    bool loaded = false;
    if (api.command_ret(ctx, load, nullptr) >= 0) {
        for (;;) {
            const mpv_event* event = api.wait_event(ctx, 10);
            if (event->event_id == MPV_EVENT_NONE)
                break; // nothing within ten seconds
            if (event->event_id == MPV_EVENT_FILE_LOADED) {
                loaded = true;
                break;
            }
            if (event->event_id == MPV_EVENT_END_FILE &&
                static_cast<const mpv_event_end_file*>(event->data)->reason !=
                    MPV_END_FILE_REASON_REDIRECT)
                break;
        }
    }
    api.terminate_destroy(ctx);
    return loaded;
}

// The player plays exactly the local file it is given: a folder named like a song, a text file
// named .mp3 that lists other files (a plain list, a streaming playlist, an mpv edit list or a
// cue sheet), and a relative path that looks like an address of another protocol (mpv's av://
// would make a tone) open nothing.
TEST(MpvStartup, OpensOnlyTheLocalFileItIsGiven) {
    const MpvApi* api = mpvApi();
    ASSERT_NE(api, nullptr);
    testing_support::TempDir dir;
    const std::string tone = dir.file("tone.mp3");
    ASSERT_TRUE(mpv_test::makeTone(tone, 0.5));
    std::filesystem::create_directory(dir.file("folder.mp3"));
    std::filesystem::copy_file(tone, dir.file("folder.mp3/inside.mp3"));
    dir.write("list.mp3", "#EXTM3U\n" + tone + "\n");
    dir.write("stream.mp3", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + tone +
                                "\n#EXT-X-ENDLIST\n");
    dir.write("edl.mp3", "# mpv EDL v0\n" + tone + "\n");
    dir.write("cue.mp3", "FILE \"tone.mp3\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");

    EXPECT_TRUE(loadsSomething(*api, localFileArgument(tone)));
    for (const std::string& path :
         {dir.file("folder.mp3"), dir.file("list.mp3"), dir.file("stream.mp3"), dir.file("edl.mp3"),
          dir.file("cue.mp3"), std::string("av://lavfi:sine")})
        EXPECT_FALSE(loadsSomething(*api, localFileArgument(path))) << path;
    EXPECT_EQ(localFileArgument(""), "");
}

} // namespace
} // namespace platform::mpv
