// The field offsets of the player's sub-records and of the PlayerRecord fields that the
// sub-record driver, its attack-state routines and the bullet-cancel handlers share.
#pragma once
#include <cstdint>

namespace s12 {

// PlayerSubRecord, the first of a pair (the second lies kSecond bytes on).
constexpr uint32_t kSecond = 32;
constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffsets = 12, kKind = 16;
constexpr uint32_t kTag = 18, kSlowPair = 20, kScript = 22, kRadius = 26, kDir = 27, kPhase = 29;
constexpr uint32_t kShift = 30;
// Fields of the second record, from the first.
constexpr uint32_t kAttackScript = kSecond + 16, kStepDelay = kSecond + 20, kHold = kSecond + 21;
constexpr uint32_t kRest1 = kSecond + 22, kRest2 = kSecond + 23;

// PlayerRecord fields.
constexpr uint32_t kPlStatus1 = 1, kPlAttrHi = 2, kPlCode = 4, kPlPos = 6, kPlSpeed = 26;
constexpr uint32_t kPlVariant = 28, kPlSlowDelay = 29, kPlStyle = 30, kPlLevel = 34;
constexpr uint32_t kPlBurst = 42, kPlCounters = 52, kPlSlowSpeed = 56, kPlNormalSpeed = 57;
constexpr uint32_t kPlTrailOn = 63;

}  // namespace s12
