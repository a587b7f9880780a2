/*
 * Runs the table exercise with the input as memo file.
 */
#include "exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tw::fuzz::exercise("fpt", data, size);
    return 0;
}
