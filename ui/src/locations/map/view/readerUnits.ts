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

const TENSION_KEY = "location-map-tension";

/** The Tension colours are on only when the writer turned them on. */
export function storedTension(): boolean {
  return readPageItem(TENSION_KEY) === "on";
}

export function storeTension(on: boolean): void {
  writePageItem(TENSION_KEY, on ? "on" : "off");
}
