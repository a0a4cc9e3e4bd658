// The picker's live thumbnails: every kind drawn with the coarse mesh from
// nothing, meshes and settlement scenes cleared first (target under 3 s for
// all of them). Shipped tiles stand in for these in the application; this is
// what drawing them live would cost.

import { bench, describe } from "vitest";
import { VARIANTS, resetLook } from "../index";
import { MESH_CACHE } from "../painters";
import { registerPainters } from "../painters/paintedKinds";
import { SG_CACHE } from "../painters/settle";
import { thumbnailSvg } from "./thumbnails";

registerPainters();
const KINDS = VARIANTS.map((r) => r.id).filter((k) => k !== "image");

describe("live thumbnails", () => {
  bench(`all ${KINDS.length} kinds`, () => {
    resetLook();
    MESH_CACHE.clear();
    SG_CACHE.clear();
    for (const kind of KINDS) if (!thumbnailSvg(kind)) throw new Error(`${kind} has no thumbnail`);
  });
});
