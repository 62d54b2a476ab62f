// The tests' precompiled header: the library's system headers, then GoogleTest's.
#pragma once

#include "pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
