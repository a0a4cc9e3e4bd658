// The session's hooks for shared copies: Save As asks the sheet which groups
// to leave out (no sheet when the project holds none of them), and writes
// the copy without them under a namespace of its own.

import type { ProjectFile } from "../record";
import type { SessionHooks } from "../session";
import { groupsWithContent, offeredGroups, sharedCopyRecord, type KeptGroups } from "./model";
import type { IncludesSheet } from "./includesSheet";

/** What the hooks are made from. */
export interface SharingHookDeps {
  sheet: IncludesSheet;
  /** The sharing settings: which groups a shared file keeps, the sheet's first ticks. */
  keptBySettings: () => KeptGroups;
  newId: () => string;
}

/** The hooks `whatThisFileIncludes` and `stripSaveData`. */
export function sharingHooks(deps: SharingHookDeps): Pick<SessionHooks, "whatThisFileIncludes" | "stripSaveData"> {
  return {
    whatThisFileIncludes: async (record: ProjectFile, fileName: string) => {
      const groups = groupsWithContent(record);
      if (groups.length === 0) return [];
      return deps.sheet.ask({ fileName, offered: offeredGroups(groups), kept: deps.keptBySettings() });
    },
    stripSaveData: (record: ProjectFile, unticked: readonly string[]) => sharedCopyRecord(record, unticked, deps.newId),
  };
}
