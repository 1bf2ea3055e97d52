// SPDX-FileCopyrightText: 2026 Porkar team
// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the global operator new of the test program to count what is
// asked for. Kept apart from any caller so that the compiler sees no malloc
// paired with a delete in one place.
#include "CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting {false};
std::atomic<std::size_t> askedFor {0};
}  // namespace

void StartCountingAllocations()
{
    askedFor = 0;
    counting = true;
}

std::size_t StopCountingAllocations()
{
    counting = false;
    return askedFor;
}

void* operator new(std::size_t size)
{
    if (counting)
        askedFor += size;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
