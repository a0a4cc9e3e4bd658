// The band's "story-band-sdt" switch, kept in browser storage for every project.

import { useCallback, useState } from "react";
import { readPageItem, writePageItem } from "../../../../kit/storage";

export const BAND_SDT_KEY = "story-band-sdt";

/** Whether the band draws its Speed, Demand and Tension lines (on unless turned off), and the switch. */
export function useBandLines(): [boolean, () => void] {
  const [on, setOn] = useState(() => readPageItem(BAND_SDT_KEY) !== "off");
  const toggle = useCallback(() => {
    setOn((was) => {
      writePageItem(BAND_SDT_KEY, was ? "off" : "on");
      return !was;
    });
  }, []);
  return [on, toggle];
}
