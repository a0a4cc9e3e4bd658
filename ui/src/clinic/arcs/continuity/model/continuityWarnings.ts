// Every continuity warning, in the order the panel lists them: date order,
// zones, same time, ages.

import type { InferredDays } from "../../storydays/model";
import { ageWarnings, type AgeRecords } from "./ages";
import type { CheckedCard } from "./checkedCards";
import { dateOrderWarnings } from "./dateOrder";
import { sameTimeWarnings } from "./sameTime";
import type { ContinuityWarning } from "./warnings";
import { zoneWarnings } from "./zoneOrder";

export function continuityWarnings(cards: readonly CheckedCard[], inferred: InferredDays, records: AgeRecords): ContinuityWarning[] {
  return [...dateOrderWarnings(cards, inferred), ...zoneWarnings(cards, inferred), ...sameTimeWarnings(cards), ...ageWarnings(records)];
}
