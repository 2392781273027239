/*
 * The fiscal printer driver library, libOndrixal.so, as the program calls it.
 *
 * The functions are bound when the program loads. Every one returns the
 * driver's return code: 1 executed, 0 communication error, -1 to -8 other
 * failures. After a return code of 1, Tarvonix_FI_RetornoImpressora reads
 * the printer's status triple (ACK, ST1, ST2).
 */
#ifndef ONDRIXAL_H
#define ONDRIXAL_H

#include "OndrixalFunctions.h"

#if defined(__GNUC__)
#define ONDRIXAL_API __attribute__((visibility("default")))
#else
#define ONDRIXAL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define ONDRIXAL_DECLARE(name, params, args) ONDRIXAL_API int32_t name params;
ONDRIXAL_FUNCTIONS(ONDRIXAL_DECLARE)
#undef ONDRIXAL_DECLARE

#ifdef __cplusplus
}
#endif

#endif
