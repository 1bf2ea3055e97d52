// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a wave file and returns when it has ended.
#pragma once

#include <string>

namespace porkar {

// Blocks until the sound has been played. Returns at once, silently, when the
// file is not a regular file of sensible size (a FIFO or a device is never
// opened for reading), cannot be decoded, or no sound server answers; never
// starts a server.
void PlayWaveSync(const std::string& path);

// Whether the sound server's client libraries were found and opened (they
// are opened by the first call, this one or PlayWaveSync's).
bool SoundLibrariesFound();

}  // namespace porkar
