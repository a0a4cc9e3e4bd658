// The reader's choice of miles or kilometres and the Tension switch survive
// restarts in browser storage.

import { readPageItem, writePageItem } from "../../../kit/storage";
import type { ReaderUnit } from "../../model";

const UNITS_KEY = "location-map-units";

/** Miles unless kilometres were chosen. */
export function storedReaderUnit(): ReaderUnit {
  return readPageItem(UNITS_KEY) === "km" ? "km" : "miles";
}

export function storeReaderUnit(unit: ReaderUnit): void {
  writePageItem(UNITS_KEY, unit === "km" ? "km" : "mi");
}
