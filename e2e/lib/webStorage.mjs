// The web view's own storage for a run: the folders it keeps browser storage
// in under the run's data folder (never the application's own files).

import { readdirSync } from "node:fs";
import { join } from "node:path";

/** Folders the web view keeps its storage in, under the run's data folder. */
export function webStorageFolders(dirs) {
  const out = [];
  const walk = (dir) => {
    for (const e of readdirSync(dir, { withFileTypes: true })) {
      if (!e.isDirectory()) continue;
      const p = join(dir, e.name);
      if (/^(localstorage|storage|databases|indexeddb)$/i.test(e.name)) out.push(p);
      else walk(p);
    }
  };
  walk(dirs.data);
  return out;
}
