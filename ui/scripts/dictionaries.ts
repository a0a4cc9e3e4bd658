// The spelling dictionaries the interface serves under /dictionaries/: Debian's
// Hunspell packages (hunspell-en-gb, hunspell-en-us, installed by the set-up),
// copied as they are at build time with each package's copyright file beside
// them. The tests read the same files.
import { readFileSync } from "node:fs";
import type { Plugin } from "vite";

/** Dictionary names and the Debian package each comes from. */
export const DICTIONARY_PACKAGES = { en_GB: "hunspell-en-gb", en_US: "hunspell-en-us" } as const;
export type DictionaryName = keyof typeof DICTIONARY_PACKAGES;

/** Where the installed dictionaries lie; QM_DICTIONARY_DIR points elsewhere (a machine with them in another place). */
export function dictionaryDir(): string {
  return process.env.QM_DICTIONARY_DIR || "/usr/share/hunspell";
}

/** Served name → file on disk, for every file the build serves. */
export function dictionaryAssets(): Record<string, string> {
  const dir = dictionaryDir();
  const out: Record<string, string> = {};
  for (const [name, pkg] of Object.entries(DICTIONARY_PACKAGES)) {
    out[`dictionaries/${name}.aff`] = `${dir}/${name}.aff`;
    out[`dictionaries/${name}.dic`] = `${dir}/${name}.dic`;
    out[`dictionaries/${name}.copyright.txt`] = `/usr/share/doc/${pkg}/copyright`;
  }
  return out;
}

function readAsset(file: string): Buffer {
  try {
    return readFileSync(file);
  } catch (err) {
    throw new Error(`${file} is missing (scripts/setup-deps.sh installs Debian's hunspell dictionaries)`, { cause: err });
  }
}

/** Serves the dictionaries in development and emits them into the build. */
export function dictionaryPlugin(): Plugin {
  const assets = dictionaryAssets();
  return {
    name: "qm-dictionaries",
    configureServer(server) {
      for (const [name, file] of Object.entries(assets)) {
        server.middlewares.use(`/${name}`, (_req, res) => {
          res.setHeader("Content-Type", "text/plain; charset=utf-8");
          res.end(readAsset(file));
        });
      }
    },
    generateBundle() {
      for (const [name, file] of Object.entries(assets)) this.emitFile({ type: "asset", fileName: name, source: readAsset(file) });
    },
  };
}
