import { useEffect, useSyncExternalStore } from "react";
import type { Board } from "../../../planner/model";
import { beatVersionStore, type BeatVersionStore } from "../beatVersionStore";
import { draftConflictNotices, followProjectNamespace, type DraftConflictNotices, type NamespaceSource } from "../draftConflictNotices";
import { useBeatVersionIndex } from "./useBeatVersionIndex";
import { DraftConflictNoticeView } from "./DraftConflictNotice";

/** Props of `BeatVersionsSupport`. */
export interface BeatVersionsSupportProps {
  session: NamespaceSource;
  boards: readonly Board[];
  namespace: string;
  store?: BeatVersionStore;
  notices?: DraftConflictNotices;
}

/** The page's share of drafts and takes: the index behind the saved file, the namespace they follow, and the notice of drafts that differ. */
export function BeatVersionsSupport({
  session,
  boards,
  namespace,
  store = beatVersionStore(),
  notices = draftConflictNotices,
}: BeatVersionsSupportProps) {
  useBeatVersionIndex(boards, namespace, store);
  useEffect(() => followProjectNamespace(session, (from, to) => store.followNamespace(from, to), notices), [session, store, notices]);
  const shown = useSyncExternalStore(notices.subscribe, notices.get);
  if (!shown) return null;
  return (
    <div className="qm-draft-conflicts-layer">
      <DraftConflictNoticeView
        key={shown.id}
        conflicts={shown.conflicts}
        collaboratorSource={shown.collaboratorSource}
        onChoose={(prefer) => store.rechoose(shown.conflicts, shown.source, prefer)}
        onClose={() => notices.clear()}
      />
    </div>
  );
}
