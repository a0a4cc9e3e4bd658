// Written by scripts/world-feature-pictures.mjs: the kinds whose picker tile
// is a shipped picture; the others are drawn live.

export const TILE_LIST: { fingerprint: string; kinds: readonly string[] } = {
  fingerprint: "e3b0c44298fc1c14",
  kinds: [],
};
