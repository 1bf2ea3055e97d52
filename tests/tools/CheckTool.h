// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// The checker's tests run the real porkar21-check on files in a fresh
// folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/Diagram.h"

// Gives each test a randomly named folder under the system's temporary directory, made in SetUp
// and removed with its contents in TearDown. Tests put input there with Write, pass the returned
// path in Check's argument string, and get the exit status and both output streams back in a
// ToolRun.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

class CheckTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("porkar-check-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }

    ToolRun Check(const std::string& args)
    {
        const std::string errFile = (dir_ / "stderr").string();
        // The string goes through the shell, so arguments split at spaces; stderr goes to a file
        // because popen's pipe carries stdout alone.
        const std::string command = std::string(PORKAR_CHECK) + " " + args + " 2>" + errFile;
        ToolRun r;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            r.out.append(buffer, n);
        // pclose waits for the command to end, so the stderr file is complete before it is read
        // below.
        const int raw = pclose(pipe);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errFile);
        r.err.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }

    std::filesystem::path dir_;
};

// A tool's output, line by line.
inline std::vector<std::string> OutputLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The test file's one record, "[test]", from a diagram.
inline std::string TestRecord(const Diagram& rows, const std::vector<CellCode>& codes = {}) { return ProblemRecord("[test]", rows, codes); }
