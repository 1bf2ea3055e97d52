// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include <dlfcn.h>
#include <pulse/pulseaudio.h>
#include <pulse/simple.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "files/InputFile.h"
#include "files/Wave.h"

namespace porkar {

namespace {

// Plays a wave file to its end through PulseAudio, blocking the calling thread. PlayWaveSync reads
// and decodes the file first, then gets the function table from OpenPulse, lets ServerAnswers
// probe for a server, and only then opens a playback stream. The table is filled once and shared
// by later calls; the probe's main loop and context are made anew for each sound. A failure at one
// of these steps ends the call without sound. The limit below is in microseconds: 1500 * 1000 is
// 1.5 seconds.
constexpr pa_usec_t kConnectTimeout = 1500 * 1000;

// The sound server's client libraries, opened at the first sound rather
// than at start: most runs of a puzzle game start faster than they click.
struct Pulse {
    // decltype takes each signature from the PulseAudio headers without calling or linking to the
    // function. A new entry also needs its Find line in OpenPulse.
    decltype(&pa_mainloop_new) mainloopNew = nullptr;
    decltype(&pa_mainloop_get_api) mainloopGetApi = nullptr;
    decltype(&pa_mainloop_iterate) mainloopIterate = nullptr;
    decltype(&pa_mainloop_free) mainloopFree = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_set_state_callback) contextSetStateCallback = nullptr;
    decltype(&pa_context_connect) contextConnect = nullptr;
    decltype(&pa_context_get_state) contextGetState = nullptr;
    decltype(&pa_context_disconnect) contextDisconnect = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_timeval_add) timevalAdd = nullptr;
    decltype(&pa_gettimeofday) gettimeofday = nullptr;
    decltype(&pa_simple_new) simpleNew = nullptr;
    decltype(&pa_simple_write) simpleWrite = nullptr;
    decltype(&pa_simple_drain) simpleDrain = nullptr;
    decltype(&pa_simple_free) simpleFree = nullptr;
};

template <typename F>
bool Find(void* library, const char* name, F& f)
{
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

// Null when the libraries are not installed: the game is then silent.
const Pulse* OpenPulse()
{
    // Loading is tried once per process and a failure is kept too, so libraries installed later
    // are not noticed until the next run. Threads arriving meanwhile wait for the first attempt.
    static std::once_flag once;
    static std::optional<Pulse> pulse;
    std::call_once(once, [] {
        // The handles are not closed after success, as the pointers in the table must stay valid.
        // RTLD_NOW makes an unresolved symbol fail here rather than at a later call.
        void* core = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        void* simple = core ? dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL) : nullptr;
        if (!simple)
            return;
        Pulse p;
        const bool all = Find(core, "pa_mainloop_new", p.mainloopNew) &&
                         Find(core, "pa_mainloop_get_api", p.mainloopGetApi) &&
                         Find(core, "pa_mainloop_iterate", p.mainloopIterate) &&
                         Find(core, "pa_mainloop_free", p.mainloopFree) && Find(core, "pa_context_new", p.contextNew) &&
                         Find(core, "pa_context_set_state_callback", p.contextSetStateCallback) &&
                         Find(core, "pa_context_connect", p.contextConnect) &&
                         Find(core, "pa_context_get_state", p.contextGetState) &&
                         Find(core, "pa_context_disconnect", p.contextDisconnect) &&
                         Find(core, "pa_context_unref", p.contextUnref) && Find(core, "pa_timeval_add", p.timevalAdd) &&
                         Find(core, "pa_gettimeofday", p.gettimeofday) && Find(simple, "pa_simple_new", p.simpleNew) &&
                         Find(simple, "pa_simple_write", p.simpleWrite) &&
                         Find(simple, "pa_simple_drain", p.simpleDrain) && Find(simple, "pa_simple_free", p.simpleFree);
        // One missing function discards the whole table, so callers need not test single pointers.
        if (all)
            pulse = p;
    });
    return pulse ? &*pulse : nullptr;
}

// A stone's click is a few kilobytes; anything this large is not one.
constexpr std::uintmax_t kMaxSoundFileBytes = 16 * 1024 * 1024;

// done ends the wait, ready is the answer. Failure and timeout set done alone.
struct Probe {
    bool done = false;
    bool ready = false;
};

void OnContextState(pa_context* c, void* userdata)
{
    auto* probe = static_cast<Probe*>(userdata);
    // OpenPulse cannot be null here: the context was made through its table.
    switch (OpenPulse()->contextGetState(c)) {
    case PA_CONTEXT_READY:
        probe->ready = true;
        probe->done = true;
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: probe->done = true; break;
    // States on the way to a connection leave done unset, and the loop in ServerAnswers goes on.
    default: break;
    }
}

void OnTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata)
{
    static_cast<Probe*>(userdata)->done = true;
}

// The simple API may spawn a daemon and has no time limit; ask first, with
// both ruled out, whether a server is there at all.
bool ServerAnswers(const Pulse& pa)
{
    pa_mainloop* loop = pa.mainloopNew();
    if (!loop)
        return false;
    pa_mainloop_api* api = pa.mainloopGetApi(loop);
    pa_context* context = pa.contextNew(api, "porkar-probe");
    Probe probe;
    if (context) {
        // Set before connecting, so that no change of state is missed.
        pa.contextSetStateCallback(context, OnContextState, &probe);
        if (pa.contextConnect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            struct timeval deadline;
            pa.timevalAdd(pa.gettimeofday(&deadline), kConnectTimeout);
            pa_time_event* timer = api->time_new(api, &deadline, OnTimeout, &probe);
            // Each round blocks until an event arrives. The timer counts as one, so a silent
            // server still ends the wait.
            while (!probe.done && pa.mainloopIterate(loop, 1, nullptr) >= 0) { }
            if (timer)
                api->time_free(timer);
            // This may call OnContextState once more with the terminated state, which leaves ready
            // as it was; probe must still be alive.
            pa.contextDisconnect(context);
        }
        pa.contextUnref(context);
    }
    // Freed last, since the timer and the context both belong to this loop.
    pa.mainloopFree(loop);
    return probe.ready;
}

}  // namespace

bool SoundLibrariesFound() { return OpenPulse() != nullptr; }

void PlayWaveSync(const std::string& path)
{
    const std::optional<std::string> bytes = files::ReadWholeFile(path, kMaxSoundFileBytes);
    if (!bytes)
        return;
    const std::optional<files::Wave> wave = files::DecodeWave(*bytes);
    // The channel limit also keeps the cast to uint8_t below from losing anything.
    if (!wave || wave->samples.empty() || wave->channels > PA_CHANNELS_MAX)
        return;
    const Pulse* pa = OpenPulse();
    if (!pa || !ServerAnswers(*pa))
        return;

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = wave->rate;
    spec.channels = static_cast<uint8_t>(wave->channels);
    int error = 0;
    pa_simple* stream =
        pa->simpleNew(nullptr, "Porkar", PA_STREAM_PLAYBACK, nullptr, "stone", &spec, nullptr, nullptr, &error);
    if (!stream)
        return;
    // The length is in bytes, not samples: 1000 samples are 2000 bytes. Draining waits for the
    // buffered sound, which freeing the stream at once would cut off.
    if (pa->simpleWrite(stream, wave->samples.data(), wave->samples.size() * sizeof(int16_t), &error) >= 0)
        pa->simpleDrain(stream, &error);
    pa->simpleFree(stream);
}

}  // namespace porkar
