// What each kind of quick add asks for, where its entry lives and which
// panel shows it afterwards.

import type { QuickAddKind } from "../../../menu";
import type { ContributedKey } from "../../../project/record";
import type { ProjectKeyName } from "../../../project/namespaces";
import type { PanelId } from "../../toolbar";

export type { QuickAddKind };

/** One kind of quick add. */
export interface QuickAddKindInfo {
  /** The dialog's title. */
  title: string;
  placeholder: string;
  /** The project list the entry joins. */
  listKey: ContributedKey;
  /** The browser-storage key of that list, by its builder's name. */
  storageKey: ProjectKeyName;
  /** The panel opened after the entry is added. */
  panel: PanelId;
}

export const QUICK_ADD_KINDS: Readonly<Record<QuickAddKind, QuickAddKindInfo>> = {
  character: { title: "New Character", placeholder: "Name", listKey: "extraChars", storageKey: "extraChars", panel: "characters" },
  location: { title: "New Location", placeholder: "Name", listKey: "extraLocations", storageKey: "extraLocations", panel: "locations" },
  pp: { title: "New Plant & Payoff", placeholder: "Name", listKey: "plantPayoffs", storageKey: "plantPayoffs", panel: "pp" },
  sq: { title: "New Story Question", placeholder: "Question text", listKey: "storyQuestions", storageKey: "storyQuestions", panel: "sq" },
  kn: { title: "New Story Knowledge", placeholder: "Name", listKey: "knowledgeItems", storageKey: "knowledge", panel: "kn" },
};
