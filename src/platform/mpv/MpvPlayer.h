#pragma once

#include "platform/FormDescription.h"
#include "platform/Player.h"
#include "platform/VideoHost.h"
#include "platform/mpv/GuiThreadWakeup.h"
#include "platform/mpv/LibraryPageRelease.h"
#include "platform/mpv/MpvLibrary.h"
#include "platform/mpv/MpvRenderer.h"

#include <mpv/client.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::mpv {

// The media player control on libmpv. libmpv is loaded and brought up by the first playerSetUrl;
// until then every answer comes from the control's own settings, and if libmpv cannot be loaded
// no file ever loads. mpv reports to it through events that are drained on the GUI thread, so
// the getters only read what those events left and never wait for mpv.
class MpvPlayer final : public Player {
  public:
    MpvPlayer(VideoHost& host, ControlId videoControl, const PlayerSettingsSpec& settings);
    ~MpvPlayer() override;
    MpvPlayer(const MpvPlayer&) = delete;
    MpvPlayer& operator=(const MpvPlayer&) = delete;

    void playerSetUrl(std::string_view path) override;
    PlayerRef playerGetControls() override { return {PlayerRef::Kind::Controls, 0}; }
    PlayerRef playerGetCurrentMedia() override;
    PlayerRef playerGetSettings() override { return {PlayerRef::Kind::Settings, 0}; }
    void playerPlay(const PlayerRef& controls) override;
    void playerPause(const PlayerRef& controls) override;
    double playerGetPosition(const PlayerRef& controls) override;
    void playerSetPosition(const PlayerRef& controls, double seconds) override;
    std::string playerGetPositionText(const PlayerRef& controls) override;
    std::string playerGetDurationText(const PlayerRef& media) override;
    std::string playerItemInfo(const PlayerRef& media, std::string_view name) override;
    int playerGetVolume(const PlayerRef&) override { return volume_; }
    void playerSetVolume(const PlayerRef& settings, int volume) override;

  private:
    // What is known of the file last handed to mpv. Reset by every playerSetUrl.
    struct Media {
        bool present = false;      // handed over, and mpv has not refused it
        std::int64_t entryId = -1; // mpv's playlist entry for it
        bool started = false;      // mpv has begun it: property values are its own from now on
        bool opened = false;       // mpv has opened it: a seek can be issued
        std::string fileType;
        std::optional<double> duration;
        // The duration's texts, made when it changes rather than on every tick that asks.
        std::string durationClockText;
        std::string durationSecondsText;
        // The position heard runs on the steady clock from the last point mpv gave it: mpv
        // reports only the whole seconds (a report a second instead of one every few dozen
        // milliseconds), and between them, and in the tail of the file, the clock tells.
        struct Clock {
            double from = 0; // the position when the clock last started or stopped
            std::optional<std::chrono::steady_clock::time_point> since; // empty while it stands
            // Where a report set the clock back a little, the position answered already: the
            // position holds there until the clock has caught up, and never goes back.
            double held = 0;
        };
        Clock clock;
        double reportedSeconds = 0; // the whole seconds mpv last reported, or a seek's target
        // The sound plays: mpv's position has moved since it last started playback (at the
        // file's start or a seek's end). The sound output can start well after that (the first
        // PulseAudio stream of a process took up to 0.9 s), and the clock waits for it.
        bool moving = false;
        bool followingExactPosition = false; // for the first move after playback started
        // mpv has reported the end of the file, but its sound output still plays the tail.
        bool draining = false;
        bool atEnd = false;                // heard to its end
        std::optional<double> pendingSeek; // asked for before the file was opened
        std::uint64_t seekTag = 0;         // the seek still under way; 0 when none
        bool seekAccepted = false;         // mpv has taken that seek in
    };

    bool ensureStarted();
    void closeMedia();
    bool holdsMedia(const PlayerRef& media) const;
    void setPause(bool pause);
    void issueSeek(double seconds);
    double clockPosition() const;
    void runClockWhilePlaying();
    void startMovingAt(double position);
    void restartClockAt(double position);
    bool clockMayRun() const;
    void followExactPosition(bool follow);
    void beginDrain();
    void settleDrain();
    const std::string& positionClockText(double seconds);

    static void onWakeup(void* player);
    void drainEvents();
    void handleEvent(const mpv_event& event);
    void handlePropertyChange(std::uint64_t id, const mpv_event_property& property);
    void handleEndFile(const mpv_event_end_file& end);

    VideoHost& host_;
    ControlId videoControl_;
    PlayerSettingsSpec settings_;
    const MpvApi* api_ = nullptr; // set once libmpv is loaded
    mpv_handle* ctx_ = nullptr;
    std::unique_ptr<MpvRenderer> renderer_; // nullptr: sound only
    bool startFailed_ = false;
    int volume_;
    bool paused_ = false; // as last asked for
    bool exactPositionObserved_ = false;
    std::uint32_t generation_ = 0;
    std::uint64_t lastSeekTag_ = 0;
    Media media_;
    // The progress tick asks for the position text every 10 ms; it changes once a second.
    struct ClockText {
        long long wholeSeconds = -1;
        std::string text;
    } positionText_;
    LibraryPageRelease pageRelease_;

    // What mpv reports can wait for the progress tick, which reads it.
    GuiThreadWakeup wakeup_{host_, GuiThreadWakeup::Urgency::WithTimers, [this] { drainEvents(); }};
};

} // namespace platform::mpv
