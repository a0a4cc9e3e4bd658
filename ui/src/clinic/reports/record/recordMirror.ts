// The mirror of a namespace's record: on the desktop a JSON file of the data
// folder, elsewhere a browser-storage key. A namespace that is not a bare id
// has no mirror.

import { hostReadJson, hostWriteJson } from "../../../bridge";
import { readJson, type KeyValueStorage } from "../../../kit/storage";
import { projectKeys } from "../../../project/namespaces";
import type { RecordMirror } from "./writingRecordStore";

/** The data folder's "qm-record-v1-<namespace>.json". */
export function desktopRecordMirror(
  files: { read: typeof hostReadJson; write: typeof hostWriteJson } = {
    read: hostReadJson,
    write: hostWriteJson,
  },
): RecordMirror {
  return {
    read: async (ns) => {
      const name = projectKeys.recordFile(ns);
      return name === null ? null : files.read(name);
    },
    write: async (ns, record) => {
      const name = projectKeys.recordFile(ns);
      if (name !== null) await files.write(name, record);
    },
  };
}

/** The browser-storage key "record_v1_<namespace>". */
export function storageRecordMirror(storage: KeyValueStorage | null): RecordMirror {
  return {
    read: async (ns) => {
      const key = projectKeys.recordLs(ns);
      return key === null || !storage ? null : (readJson(storage, key) ?? null);
    },
    write: async (ns, record) => {
      const key = projectKeys.recordLs(ns);
      if (key === null || !storage) return;
      try {
        storage.setItem(key, JSON.stringify(record));
      } catch {
        // A full storage keeps the record in memory; the next save writes it to the file.
      }
    },
  };
}
