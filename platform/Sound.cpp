// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include <pulse/pulseaudio.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <cstdint>
#include <vector>

namespace porkar {

namespace {

constexpr pa_usec_t kConnectTimeout = 1500 * 1000;

struct Probe {
    bool done = false;
    bool ready = false;
};

void OnContextState(pa_context* c, void* userdata)
{
    auto* probe = static_cast<Probe*>(userdata);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        probe->ready = true;
        probe->done = true;
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        probe->done = true;
        break;
    default:
        break;
    }
}

void OnTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata)
{
    static_cast<Probe*>(userdata)->done = true;
}

// The simple API may spawn a daemon and has no time limit; ask first, with
// both ruled out, whether a server is there at all.
bool ServerAnswers()
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return false;
    pa_mainloop_api* api = pa_mainloop_get_api(loop);
    pa_context* context = pa_context_new(api, "porkar-probe");
    Probe probe;
    if (context) {
        pa_context_set_state_callback(context, OnContextState, &probe);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            struct timeval deadline;
            pa_timeval_add(pa_gettimeofday(&deadline), kConnectTimeout);
            pa_time_event* timer = api->time_new(api, &deadline, OnTimeout, &probe);
            while (!probe.done && pa_mainloop_iterate(loop, 1, nullptr) >= 0) {
            }
            if (timer) api->time_free(timer);
            pa_context_disconnect(context);
        }
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return probe.ready;
}

}  // namespace

void PlayWaveSync(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return;
    std::vector<int16_t> samples;
    if (info.channels > 0 && info.channels <= static_cast<int>(PA_CHANNELS_MAX) && info.samplerate > 0 && info.frames > 0 &&
        info.frames < (int64_t{1} << 26)) {
        samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t got = sf_readf_short(file, samples.data(), info.frames);
        samples.resize(static_cast<size_t>(got > 0 ? got : 0) * static_cast<size_t>(info.channels));
    }
    sf_close(file);
    if (samples.empty() || !ServerAnswers()) return;

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = static_cast<uint32_t>(info.samplerate);
    spec.channels = static_cast<uint8_t>(info.channels);
    int error = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, "Porkar", PA_STREAM_PLAYBACK, nullptr, "stone", &spec, nullptr, nullptr, &error);
    if (!stream) return;
    if (pa_simple_write(stream, samples.data(), samples.size() * sizeof(int16_t), &error) >= 0)
        pa_simple_drain(stream, &error);
    pa_simple_free(stream);
}

}  // namespace porkar
