// The board arc picture: a paced twelve-scene board drawn to SVG by the
// page's own picture function (bundled from the interface's source), checked
// as XML and rendered to PNG by rsvg-convert.
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));
const require = createRequire(join(here, "../../ui/package.json"));
const { build } = await import(pathToFileURL(require.resolve("rolldown")).href);

const work = mkdtempSync(join(tmpdir(), "qm-arc-picture-"));
const bundle = join(work, "picture.mjs");
await build({ input: join(here, "fixtures/arcPictureBoard.ts"), output: { file: bundle, format: "esm" }, logLevel: "silent" });
const { svg } = await import(pathToFileURL(bundle).href);
const svgPath = join(work, "The_Winter_Road_arc.svg");
writeFileSync(svgPath, svg);
execFileSync("xmllint", ["--noout", svgPath]);
const out = join(process.env.QM_SCREENSHOTS_DIR ?? join(here, "../../docs/screenshots"), "arc-picture.png");
execFileSync("rsvg-convert", ["--zoom", "0.75", "--output", out, svgPath]);
console.log(out);
