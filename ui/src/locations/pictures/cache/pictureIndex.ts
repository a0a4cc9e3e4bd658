// Written by scripts/world-feature-pictures.mjs: pictures of common looks,
// answered without drawing. Keys are pictureKey texts.

import type { Frame } from "./pictureKey";

export const PICTURE_INDEX: { fingerprint: string; pictures: Readonly<Record<string, { file: string; frame: Frame }>> } = {
  fingerprint: "e3b0c44298fc1c14",
  pictures: {},
};
