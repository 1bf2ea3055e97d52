// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include <pulse/pulseaudio.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "files/InputFile.h"

namespace porkar {

namespace {

constexpr pa_usec_t kConnectTimeout = 1500 * 1000;

// A stone's click is a few kilobytes; anything this large is not one.
constexpr std::uintmax_t kMaxSoundFileBytes = 16 * 1024 * 1024;

// The wave file's bytes as a file for libsndfile, so that it never opens the
// name itself (a FIFO there would hold the game).
struct Memory {
    const std::string& bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<Memory*>(user);
    const sf_count_t size = Length(user);
    const sf_count_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? size : 0;
    if (base + offset < 0 || base + offset > size)
        return -1;
    m->at = base + offset;
    return m->at;
}

sf_count_t Read(void* ptr, sf_count_t count, void* user)
{
    auto* m = static_cast<Memory*>(user);
    const sf_count_t n = std::min(count, Length(user) - m->at);
    if (n <= 0)
        return 0;
    std::memcpy(ptr, m->bytes.data() + m->at, static_cast<size_t>(n));
    m->at += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<Memory*>(user)->at; }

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
    case PA_CONTEXT_TERMINATED: probe->done = true; break;
    default: break;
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
    if (!loop)
        return false;
    pa_mainloop_api* api = pa_mainloop_get_api(loop);
    pa_context* context = pa_context_new(api, "porkar-probe");
    Probe probe;
    if (context) {
        pa_context_set_state_callback(context, OnContextState, &probe);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            struct timeval deadline;
            pa_timeval_add(pa_gettimeofday(&deadline), kConnectTimeout);
            pa_time_event* timer = api->time_new(api, &deadline, OnTimeout, &probe);
            while (!probe.done && pa_mainloop_iterate(loop, 1, nullptr) >= 0) { }
            if (timer)
                api->time_free(timer);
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
    const std::optional<std::string> bytes = files::ReadWholeFile(path, kMaxSoundFileBytes);
    if (!bytes)
        return;
    Memory memory{*bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file)
        return;
    std::vector<int16_t> samples;
    if (info.channels > 0 && info.channels <= static_cast<int>(PA_CHANNELS_MAX) && info.samplerate > 0 &&
        info.frames > 0 && info.frames < (int64_t{1} << 26)) {
        samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t got = sf_readf_short(file, samples.data(), info.frames);
        samples.resize(static_cast<size_t>(got > 0 ? got : 0) * static_cast<size_t>(info.channels));
    }
    sf_close(file);
    if (samples.empty() || !ServerAnswers())
        return;

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = static_cast<uint32_t>(info.samplerate);
    spec.channels = static_cast<uint8_t>(info.channels);
    int error = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, "Porkar", PA_STREAM_PLAYBACK, nullptr, "stone", &spec, nullptr, nullptr, &error);
    if (!stream)
        return;
    if (pa_simple_write(stream, samples.data(), samples.size() * sizeof(int16_t), &error) >= 0)
        pa_simple_drain(stream, &error);
    pa_simple_free(stream);
}

}  // namespace porkar
