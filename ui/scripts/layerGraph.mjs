// Prints the interface's import graph folded to its units (a subsystem's
// model/, view/, hooks/ or controller/ folder, or its other files), layer by
// layer, as the Markdown list docs/ARCHITECTURE.md shows. Run with
// `npm run --silent layer-graph` after `depcruise` has nothing to report.
import { execFileSync } from "node:child_process";

const out = execFileSync("npx", ["depcruise", "src", "--output-type", "json"], {
  encoding: "utf8",
  maxBuffer: 64 * 1024 * 1024,
});
const { modules } = JSON.parse(out);

const KINDS = new Set(["model", "view", "hooks", "controller"]);
function unitOf(path) {
  if (!path.startsWith("src/")) return null;
  const parts = path.slice(4).split("/");
  if (parts.length === 1) return "shell";
  const [top, ...rest] = parts;
  if (top === "kit" || top === "bridge" || top === "shell") return top;
  const folders = rest.slice(0, -1);
  const at = folders.findIndex((f) => KINDS.has(f));
  if (at >= 0) return [top, ...folders.slice(0, at + 1)].join("/");
  return [top, ...folders.slice(0, 1)].join("/");
}

const LAYERS = [
  ["ground", (u) => u === "kit" || u === "bridge"],
  ["records", (u) => ["writer/model", "planner/model", "project/record", "library/sdt"].includes(u)],
  ["composition", (u) => u === "shell"],
  ["screens", (u) => /(^|\/)(view|hooks)$/.test(u)],
  ["services", () => true],
];
const layerOf = (u) => LAYERS.find(([, test]) => test(u))[0];

const uses = new Map();
for (const m of modules) {
  if (/\.(test|bench)\.tsx?$/.test(m.source)) continue;
  const from = unitOf(m.source);
  if (!from) continue;
  if (!uses.has(from)) uses.set(from, new Set());
  for (const d of m.dependencies) {
    if (d.dependencyTypes.includes("type-only")) continue;
    const to = unitOf(d.resolved);
    if (to && to !== from) uses.get(from).add(to);
  }
}

for (const layer of ["composition", "screens", "services", "records", "ground"]) {
  console.log(`- **${layer}**`);
  for (const u of [...uses.keys()].filter((u) => layerOf(u) === layer).sort()) {
    const to = [...uses.get(u)].sort();
    console.log(`  - \`${u}\`${to.length ? " → " + to.map((t) => `\`${t}\``).join(", ") : ""}`);
  }
}
