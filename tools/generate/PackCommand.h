// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The options form of porkar21-generate: a new collection folder.
#pragma once

// Whether the arguments are options (they start with "--").
bool IsPackCommand(int argc, char** argv);
// Makes and writes the pack, or answers --help or --version; the exit
// status (2 for bad arguments).
int PackCommand(int argc, char** argv);
