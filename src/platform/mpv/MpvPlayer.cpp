#include "platform/mpv/MpvPlayer.h"

#include "platform/PlayerTexts.h"
#include "platform/mpv/MpvStartup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace platform::mpv {

namespace {

// Ids of the observed properties, as their change events carry them.
enum ObservedProperty : std::uint64_t { kTimePos = 1, kDuration, kEofReached, kExactTimePos };

// Between two reports of mpv the clock runs at most this far into a second not yet reported: when
// playback stalls, the position stalls soon after.
constexpr double kAheadOfReports = 0.1;

using SteadyClock = std::chrono::steady_clock;

std::int64_t playlistEntryIdOf(const mpv_node& result) {
    if (result.format != MPV_FORMAT_NODE_MAP)
        return -1;
    const mpv_node_list& map = *result.u.list;
    for (int i = 0; i < map.num; ++i)
        if (std::strcmp(map.keys[i], "playlist_entry_id") == 0 &&
            map.values[i].format == MPV_FORMAT_INT64)
            return map.values[i].u.int64;
    return -1;
}

} // namespace

MpvPlayer::MpvPlayer(VideoHost& host, ControlId videoControl, const PlayerSettingsSpec& settings)
    : host_(host), videoControl_(videoControl), settings_(settings),
      volume_(std::clamp(settings.volume, 0, 100)) {}

MpvPlayer::~MpvPlayer() {
    if (ctx_ == nullptr)
        return;
    // Once this returns no wakeup runs or will run, so nothing posts any more.
    api_->set_wakeup_callback(ctx_, nullptr, nullptr);
    renderer_.reset(); // mpv must outlive its renderer
    api_->terminate_destroy(ctx_);
}

bool MpvPlayer::ensureStarted() {
    if (ctx_ != nullptr)
        return true;
    if (startFailed_)
        return false;
    api_ = mpvApi();
    if (api_ == nullptr) {
        startFailed_ = true;
        return false;
    }
    MpvStartOptions options;
    options.volume = volume_;
    options.mute = settings_.mute;
    options.stretchToFit = settings_.stretchToFit;
    ctx_ = startMpv(*api_, options);
    if (ctx_ == nullptr) {
        startFailed_ = true;
        return false;
    }
    renderer_ = MpvRenderer::create(*api_, ctx_, host_, videoControl_);
    // Changes come in the order of observation. When the end is reached mpv also jumps the
    // position to it, and that jump must come after the end, which stops the position there.
    api_->observe_property(ctx_, kEofReached, "eof-reached", MPV_FORMAT_FLAG);
    // As a whole number, mpv reports the position only when its whole seconds change.
    api_->observe_property(ctx_, kTimePos, "time-pos", MPV_FORMAT_INT64);
    api_->observe_property(ctx_, kDuration, "duration", MPV_FORMAT_DOUBLE);
    api_->set_wakeup_callback(ctx_, &MpvPlayer::onWakeup, this);
    return true;
}

void MpvPlayer::playerSetUrl(std::string_view path) {
    ++generation_;
    media_ = Media{};
    if (path.empty()) {
        closeMedia();
        return;
    }
    if (!ensureStarted())
        return;
    followExactPosition(false);
    // The load replaces whatever played before, even when the file is missing. (mpv's "stop"
    // would do for that, but a load right after it may then be dropped.)
    setPause(!settings_.autoStart);
    const std::string file = localFileArgument(path);
    const char* load[] = {"loadfile", file.c_str(), "replace", nullptr};
    mpv_node result;
    if (api_->command_ret(ctx_, load, &result) < 0)
        return;
    media_.entryId = playlistEntryIdOf(result);
    api_->free_node_contents(&result);
    // A missing file is known to be nothing at once; one that mpv cannot play, once it says so.
    std::error_code error;
    media_.present = std::filesystem::is_regular_file(file, error);
    media_.fileType = fileTypeOf(path);
}

void MpvPlayer::closeMedia() {
    // The empty URL is no file for mpv: it would take it for a path to open. A player that never
    // started has nothing to close.
    if (ctx_ == nullptr)
        return;
    const char* stop[] = {"stop", nullptr};
    mpv_node result;
    if (api_->command_ret(ctx_, stop, &result) >= 0)
        api_->free_node_contents(&result);
}

bool MpvPlayer::holdsMedia(const PlayerRef& media) const {
    return media.kind == PlayerRef::Kind::Media && media.media == generation_ && media_.present;
}

PlayerRef MpvPlayer::playerGetCurrentMedia() {
    if (!media_.present)
        return {};
    return {PlayerRef::Kind::Media, generation_};
}

void MpvPlayer::setPause(bool pause) {
    // The sound output stops and goes on with playback, and so does the clock.
    paused_ = pause;
    runClockWhilePlaying();
    int flag = pause ? 1 : 0;
    api_->set_property_async(ctx_, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvPlayer::playerPlay(const PlayerRef& controls) {
    if (ctx_ == nullptr)
        return;
    // A media played to its end stops there, and play starts it again from its start; mpv would
    // stay at the end.
    if (media_.duration && playerGetPosition(controls) >= *media_.duration)
        playerSetPosition(controls, 0);
    setPause(false);
}

void MpvPlayer::playerPause(const PlayerRef&) {
    if (ctx_ != nullptr)
        setPause(true);
}

double MpvPlayer::playerGetPosition(const PlayerRef&) {
    if (!media_.present)
        return 0;
    if (!media_.duration)
        return clockPosition();
    settleDrain();
    // mpv may stop a little before the last frame; the end of the media is its whole length.
    if (media_.atEnd)
        return *media_.duration;
    return std::min(clockPosition(), *media_.duration);
}

double MpvPlayer::clockPosition() const {
    const Media::Clock& clock = media_.clock;
    double heard = clock.from;
    if (clock.since)
        heard += std::chrono::duration<double>(SteadyClock::now() - *clock.since).count();
    if (!media_.draining)
        heard = std::min(heard, media_.reportedSeconds + 1 + kAheadOfReports);
    return std::max(heard, clock.held);
}

// The clock runs while the sound plays: from the position's first move after playback started
// (at the file's start or a seek's end) until a pause; and through the tail, which plays out
// unless paused.
bool MpvPlayer::clockMayRun() const {
    return !paused_ && (media_.moving || media_.draining);
}

void MpvPlayer::runClockWhilePlaying() {
    if (clockMayRun() != media_.clock.since.has_value())
        restartClockAt(clockPosition());
}

// mpv reports every move of its exact position while this is observed: a few a second, each a
// wakeup of the GUI thread, and so only until the first move.
void MpvPlayer::followExactPosition(bool follow) {
    media_.followingExactPosition = follow;
    if (follow == exactPositionObserved_)
        return;
    exactPositionObserved_ = follow;
    if (follow)
        api_->observe_property(ctx_, kExactTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    else
        api_->unobserve_property(ctx_, kExactTimePos);
}

// mpv's position has moved since playback started: the sound plays, and the clock runs on from
// the position given.
void MpvPlayer::startMovingAt(double position) {
    media_.moving = true;
    followExactPosition(false);
    restartClockAt(position);
}

void MpvPlayer::restartClockAt(double position) {
    media_.clock.from = position;
    media_.clock.held = position;
    media_.clock.since.reset();
    if (clockMayRun())
        media_.clock.since = SteadyClock::now();
}

// mpv says that a file has reached its end once it has decoded the last of it, a few hundred
// milliseconds before its sound output has played that: loading the next file then would throw
// the tail away. The tail is heard in real time, so the clock tells what has been heard.
void MpvPlayer::beginDrain() {
    if (media_.atEnd || media_.draining)
        return;
    const double heard = clockPosition();
    media_.draining = true;
    followExactPosition(false);
    restartClockAt(heard);
}

// The end comes when the tail has been heard.
void MpvPlayer::settleDrain() {
    if (media_.draining && media_.duration && clockPosition() >= *media_.duration) {
        media_.draining = false;
        media_.atEnd = true;
    }
}

void MpvPlayer::playerSetPosition(const PlayerRef&, double seconds) {
    if (!media_.present)
        return;
    double target = std::isnan(seconds) ? 0 : std::max(seconds, 0.0);
    if (media_.duration)
        target = std::min(target, *media_.duration);
    // The position stands at the target until mpv plays on from there.
    media_.moving = false;
    media_.draining = false;
    media_.reportedSeconds = std::floor(target);
    restartClockAt(target);
    media_.atEnd = media_.duration && target >= *media_.duration;
    if (media_.opened)
        issueSeek(target);
    else
        media_.pendingSeek = target;
}

void MpvPlayer::issueSeek(double seconds) {
    mpv_node parts[3];
    parts[0].format = MPV_FORMAT_STRING;
    parts[0].u.string = const_cast<char*>("seek");
    parts[1].format = MPV_FORMAT_DOUBLE;
    parts[1].u.double_ = seconds;
    parts[2].format = MPV_FORMAT_STRING;
    parts[2].u.string = const_cast<char*>("absolute+exact");
    mpv_node_list list{3, parts, nullptr};
    mpv_node command;
    command.format = MPV_FORMAT_NODE_ARRAY;
    command.u.list = &list;
    // Until mpv has taken the seek in and restarted playback, the positions it reports may be
    // from before the seek; the target set above stands in for them.
    media_.seekTag = ++lastSeekTag_;
    media_.seekAccepted = false;
    if (api_->command_node_async(ctx_, media_.seekTag, &command) < 0)
        media_.seekTag = 0;
}

std::string MpvPlayer::playerGetPositionText(const PlayerRef& controls) {
    return media_.present ? positionClockText(playerGetPosition(controls)) : std::string();
}

const std::string& MpvPlayer::positionClockText(double seconds) {
    // The clock text shows whole seconds, as clockText counts them.
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    if (whole != positionText_.wholeSeconds)
        positionText_ = {whole, clockText(seconds)};
    return positionText_.text;
}

std::string MpvPlayer::playerGetDurationText(const PlayerRef& media) {
    return holdsMedia(media) && media_.duration ? media_.durationClockText : std::string();
}

std::string MpvPlayer::playerItemInfo(const PlayerRef& media, std::string_view name) {
    if (!holdsMedia(media))
        return {};
    if (name == "Duration")
        return media_.duration ? media_.durationSecondsText : std::string();
    if (name == "FileType")
        return media_.fileType;
    return {};
}

void MpvPlayer::playerSetVolume(const PlayerRef&, int volume) {
    volume = std::clamp(volume, 0, 100);
    // The progress tick sets the volume every 10 ms; only a change goes to mpv.
    if (volume == volume_)
        return;
    volume_ = volume;
    if (ctx_ != nullptr) {
        double value = volume;
        api_->set_property_async(ctx_, 0, "volume", MPV_FORMAT_DOUBLE, &value);
    }
}

void MpvPlayer::onWakeup(void* player) {
    static_cast<MpvPlayer*>(player)->wakeup_.request();
}

void MpvPlayer::drainEvents() {
    // What mpv sends while a file plays is mostly the position entering a new second, which the
    // clock has often told already; anything else may change what the host shows.
    const double wholeSecondsBefore = std::floor(clockPosition());
    bool reported = false;
    for (;;) {
        const mpv_event* event = api_->wait_event(ctx_, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        if (event->event_id != MPV_EVENT_PROPERTY_CHANGE || event->reply_userdata != kTimePos)
            reported = true;
        handleEvent(*event);
    }
    if (reported || std::floor(clockPosition()) != wholeSecondsBefore)
        host_.playerReported();
}

void MpvPlayer::handleEvent(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        if (media_.started)
            handlePropertyChange(event.reply_userdata,
                                 *static_cast<const mpv_event_property*>(event.data));
        break;
    case MPV_EVENT_START_FILE:
        if (static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id ==
            media_.entryId)
            media_.started = true;
        break;
    case MPV_EVENT_FILE_LOADED:
        if (media_.started && !media_.opened) {
            media_.opened = true;
            pageRelease_.fileBegan();
            if (media_.pendingSeek) {
                issueSeek(*media_.pendingSeek);
                media_.pendingSeek.reset();
            }
        }
        break;
    case MPV_EVENT_END_FILE:
        handleEndFile(*static_cast<const mpv_event_end_file*>(event.data));
        break;
    case MPV_EVENT_COMMAND_REPLY:
        if (media_.seekTag != 0 && event.reply_userdata == media_.seekTag) {
            if (event.error < 0) {
                // mpv plays on where it was.
                media_.seekTag = 0;
                media_.moving = true;
                runClockWhilePlaying();
            } else
                media_.seekAccepted = true;
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // A restart from before the seek that is under way does not count.
        if (!media_.started || (media_.seekTag != 0 && !media_.seekAccepted))
            break;
        media_.seekTag = 0;
        followExactPosition(true);
        break;
    default:
        break;
    }
}

void MpvPlayer::handlePropertyChange(std::uint64_t id, const mpv_event_property& property) {
    if (id == kDuration) {
        if (property.format == MPV_FORMAT_DOUBLE) {
            const double duration = *static_cast<const double*>(property.data);
            media_.duration = duration;
            media_.durationClockText = clockText(duration);
            media_.durationSecondsText = decimalSecondsText(duration);
        }
        return;
    }
    if (media_.seekTag != 0)
        return;
    if (id == kTimePos && property.format == MPV_FORMAT_INT64) {
        // The position has just entered this second: the clock goes on from its start. It may
        // have run a little ahead (the sound output starts some milliseconds after playback),
        // or been held back where playback stalled. While paused, and even a little after, mpv's
        // null audio output reports a position up to its buffer behind the true one; between
        // seeks playback only moves forward. A new second that comes in after a pause was played
        // before mpv stopped: left out, it would hold the clock at that second's start after play
        // until mpv reports the next one. Once the file has reached its end, mpv jumps the
        // position to it while the tail still plays: from then on the clock alone tells.
        const auto seconds = static_cast<double>(*static_cast<const std::int64_t*>(property.data));
        if (media_.draining || seconds <= media_.reportedSeconds)
            return;
        const double heard = clockPosition();
        media_.reportedSeconds = seconds;
        startMovingAt(seconds);
        media_.clock.held = std::max(seconds, heard);
    } else if (id == kExactTimePos && property.format == MPV_FORMAT_DOUBLE) {
        // The first move after playback started: the sound plays from here.
        const double position = *static_cast<const double*>(property.data);
        if (!media_.followingExactPosition || media_.draining || position <= clockPosition())
            return;
        startMovingAt(position);
    } else if (id == kEofReached && property.format == MPV_FORMAT_FLAG) {
        if (*static_cast<const int*>(property.data) != 0) {
            beginDrain();
        } else {
            media_.draining = false;
            media_.atEnd = false;
        }
    }
}

void MpvPlayer::handleEndFile(const mpv_event_end_file& end) {
    if (end.playlist_entry_id != media_.entryId)
        return;
    if (end.reason == MPV_END_FILE_REASON_ERROR)
        media_.present = false; // mpv cannot play it: nothing is loaded
    else if (end.reason == MPV_END_FILE_REASON_EOF)
        media_.atEnd = true;
}

} // namespace platform::mpv
