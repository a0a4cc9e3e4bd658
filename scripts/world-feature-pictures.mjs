#!/usr/bin/env node
// Makes the shipped world-feature pictures, by hand (not in CI): the picker's
// tile of every kind but the writer's own picture (324 × 200, transparent)
// and the pictures of the looks listed in scripts/world-feature-looks.json
// ([{ "look": {...}, "span": km or null }]). The looks are composed by the
// interface's own composer and rastered in the application's web view
// exactly as the running application rasters them, through the shell's
// encode_webp. Writes ui/public/world-features/, the two data modules and
// the fingerprints of the tiles' drawings (cache/tileSources.json) that the
// tests hold the painters to. Run it again whenever a painter changes.
//
//   xvfb-run -a dbus-run-session -- node scripts/world-feature-pictures.mjs build/bin/quillmere

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const binary = resolve(process.argv[2] ?? join(root, "build/bin/quillmere"));
process.env.QM_E2E_BINARY = binary;

const { loadComposer, rasterInWindow } = await import(join(root, "e2e/lib/featurePictures.mjs"));
const { pictures, compose, cache, close } = await loadComposer(root);

const { launchApp } = await import(join(root, "e2e/lib/app.mjs"));
const app = await launchApp();
const raster = (svg, width, height, scale, keepFrame) => rasterInWindow(app.driver, svg, width, height, scale, keepFrame);

const sha = (buffers) => {
  const h = createHash("sha256");
  for (const b of buffers) h.update(b);
  return h.digest("hex").slice(0, 16);
};

const out = join(root, "ui/public/world-features");
rmSync(join(out, "tiles"), { recursive: true, force: true });
rmSync(join(out, "examples"), { recursive: true, force: true });
mkdirSync(join(out, "tiles"), { recursive: true });
mkdirSync(join(out, "examples"), { recursive: true });

try {
  const kinds = pictures.VARIANTS.map((r) => r.id)
    .filter((k) => k !== "image")
    .sort();
  const tileBytes = [];
  const drawn = {};
  for (const kind of kinds) {
    const svg = cache.thumbnailSvg(kind);
    if (!svg) throw new Error(`${kind} has no painter, so no tile`);
    drawn[kind] = sha([Buffer.from(svg)]);
    const reply = await raster(svg, 324, 200, 1, true);
    if (reply.error) throw new Error(`${kind}: ${reply.error}`);
    const bytes = Buffer.from(reply.data, "base64");
    writeFileSync(join(out, "tiles", `${kind}.webp`), bytes);
    tileBytes.push(bytes);
  }

  const looks = JSON.parse(readFileSync(join(root, "scripts/world-feature-looks.json"), "utf8"));
  const entries = {};
  const indexBytes = [];
  for (const { look, span } of looks) {
    const { pic, spanScale } = compose.fitFeature(look, 800, 500, span ?? compose.defaultSpan(look));
    if (pic.svg === "") throw new Error(`nothing drawn for ${JSON.stringify(look)}`);
    const reply = await raster(pic.svg, 800, 500, 2, false);
    if (reply.error) throw new Error(`${look.kind}: ${reply.error}`);
    const bytes = Buffer.from(reply.data, "base64");
    const file = `${sha([bytes])}.webp`;
    writeFileSync(join(out, "examples", file), bytes);
    indexBytes.push(bytes);
    const frame = { span: 672 * spanScale, ox: 400, oy: 300, x: reply.x / 2, y: reply.y / 2, w: reply.width / 2, h: reply.height / 2 };
    entries[cache.pictureKey(look, span ?? undefined)] = { file, frame };
  }

  const generated = "// Written by scripts/world-feature-pictures.mjs";
  writeFileSync(
    join(root, "ui/src/locations/pictures/cache/tileList.ts"),
    `${generated}: the kinds whose picker tile\n// is a shipped picture; the others are drawn live.\n\n` +
      `export const TILE_LIST: { fingerprint: string; kinds: readonly string[] } = ${JSON.stringify({ fingerprint: sha(tileBytes), kinds }, null, 2)};\n`,
  );
  writeFileSync(
    join(root, "ui/src/locations/pictures/cache/pictureIndex.ts"),
    `${generated}: pictures of common looks,\n// answered without drawing. Keys are pictureKey texts.\n\nimport type { Frame } from "./pictureKey";\n\n` +
      `export const PICTURE_INDEX: { fingerprint: string; pictures: Readonly<Record<string, { file: string; frame: Frame }>> } = ${JSON.stringify({ fingerprint: sha(indexBytes), pictures: entries }, null, 2)};\n`,
  );
  // What each tile was drawn from, so a painter change that leaves its tile stale fails the tests.
  writeFileSync(join(root, "ui/src/locations/pictures/cache/tileSources.json"), `${JSON.stringify(drawn, null, 2)}\n`);
  const modules = ["tileList.ts", "pictureIndex.ts", "tileSources.json"].map((f) => join(root, "ui/src/locations/pictures/cache", f));
  execFileSync(join(root, "ui/node_modules/.bin/prettier"), ["--config", join(root, "ui/.prettierrc.json"), "--write", ...modules]);
  console.log(`${kinds.length} tiles, ${Object.keys(entries).length} index pictures`);
} finally {
  await app.quit();
  await close();
}
