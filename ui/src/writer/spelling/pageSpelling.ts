// The page's one spelling service: the worker beside this module, the custom
// words in the data folder and the page's browser storage.

import { hostReadJson, hostWriteJson } from "../../bridge";
import { pageStorage } from "../../kit/storage";
import { CUSTOM_WORDS_FILE } from "./model";
import { SpellService, type SpellPort } from "./spellService";

let service: SpellService | null = null;

export function pageSpelling(): SpellService {
  service ??= new SpellService({
    openPort: () => new Worker(new URL("./worker/spellWorker.ts", import.meta.url), { type: "module" }) as SpellPort,
    readCustomWordsFile: () => hostReadJson(CUSTOM_WORDS_FILE),
    writeCustomWordsFile: (words) => hostWriteJson(CUSTOM_WORDS_FILE, words),
    storage: pageStorage(),
  });
  return service;
}
