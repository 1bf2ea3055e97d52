// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp.h"
#include "faces.h"
#include "stone_sound.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Draws the pictures, synthesises the sound, encodes each in memory and writes the results as
// files. main hands finished byte vectors to save, which reports a failed write on stderr, and the
// exit status is 0 for success, 1 for a failed write and 2 for wrong arguments.
bool save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late error such as a full disk shows in the state tested
    // next; a failed open is caught there too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "porkar-make-art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Writes the face pictures, the icon and the stone sound into the given folder.
int main(int argc, char** argv)
{
    using namespace porkar::art;
    if (argc != 2) {
        std::fprintf(stderr, "usage: porkar-make-art ASSETS-FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const Image icon = drawIcon();
    // The chain stops at the first failure, leaving earlier files in place. The folder must exist
    // already, since opening a stream does not create it.
    const bool ok = save(dir / "face1.bmp", encodeBmp4(drawFace(Pose::HandLeft))) &&
                    save(dir / "face2.bmp", encodeBmp4(drawFace(Pose::HandRight))) &&
                    save(dir / "face3.bmp", encodeBmp4(drawFace(Pose::Refusing))) &&
                    save(dir / "face4.bmp", encodeBmp4(drawFace(Pose::Bowing))) &&
                    save(dir / "porkar21.bmp", encodeBmp4(icon)) && save(dir / "porkar21.png", encodePng4(icon)) &&
                    save(dir / "porkar21-256.png", encodePng4(scaled(icon, 8))) &&
                    save(dir / "PORKAR21.wav", encodeWav(stoneSoundSamples(), stoneSoundRate));
    return ok ? 0 : 1;
}
