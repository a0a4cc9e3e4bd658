// A stored look for tests: a kind with its defaults, seed 1, overridden where a case needs it.

import type { PictureLook } from "../facts";

export const testLook = (kind: string, over: Partial<PictureLook> = {}): PictureLook => ({
  v: 1,
  kind,
  choices: {},
  seed: 1,
  heightM: null,
  widthKm: null,
  turn: 30,
  tilt: 52,
  ...over,
});
