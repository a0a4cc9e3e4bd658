#include <gtest/gtest.h>

#include "dispatch/args.h"

TEST(Args, Placeholder) { SUCCEED(); }
