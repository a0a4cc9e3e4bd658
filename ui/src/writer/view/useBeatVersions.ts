// The beat's drafts and takes in the Beat Writer: the list known at once
// when a card opens, then the kept list read in the background (unless the
// writer changed it meanwhile); a new list is kept at once, and showing a
// draft or take puts its text in the editor and names its stage the live one.
// The panel's copy of the editor's text follows the typing once it pauses;
// its changes read the editor itself.

import { useEffect, useMemo, useRef, useState, type RefObject } from "react";
import { deferred } from "../../kit/deferred";
import { stripBeatIdMarker } from "../model/finalizeNoteHtml";
import { effectiveStage, type BeatVersion } from "../versions/model/beatVersion";
import type { BeatWriterRequest } from "../model/beatWriterRequest";

/** The part of the Beat Writer's versions hooks that the panel's list uses. */
interface KeptVersions {
  open?(beatId: string, slot: number, stack: number | null): { list: BeatVersion[] };
  load?(beatId: string): Promise<BeatVersion[]>;
  save?(list: readonly BeatVersion[], beatId: string): void;
}

/** The pause in typing after which the open panel's copy of the text is read again. */
const CURRENT_DELAY_MS = 300;

/** What the drafts and takes work with. */
export interface BeatVersionsInput {
  /** The beat id and the text the card held when it was opened. */
  opening: { beatId: string; text: string };
  versionsRef: RefObject<KeptVersions | undefined>;
  requestRef: RefObject<BeatWriterRequest>;
  /** The editor's text as versions keep it. */
  readText(): string;
  /** Hands the prose back to the card at once. */
  commit(): void;
  /** Puts a text in the editor; false when there is no editor. */
  showInEditor(html: string): boolean;
}

/** The list, the live stage, the texts the panel compares, and the panel's two changes. */
export function useBeatVersions({ opening, versionsRef, requestRef, readText, commit, showInEditor }: BeatVersionsInput) {
  // The beat's drafts and takes, and the card's status whose stage is the live draft.
  const [versionList, setVersionList] = useState<BeatVersion[]>([]);
  const [status, setStatus] = useState<string | null>(requestRef.current.status ?? null);
  // The editor's text as the panel reads it, kept current only while the panel is open.
  const [currentHtml, setCurrentHtml] = useState("");
  // The text a new draft starts from: the text at opening, then whatever a draft change put in the editor.
  const [draftBase, setDraftBase] = useState(() => stripBeatIdMarker(requestRef.current.note ?? ""));

  // Opening a card: its versions known at once, then the kept list read in the background.
  const listChanged = useRef(false);
  useEffect(() => {
    const hooks = versionsRef.current;
    listChanged.current = false;
    setStatus(requestRef.current.status ?? null);
    setDraftBase(opening.text);
    if (!hooks?.open) {
      setVersionList([]);
      return;
    }
    const req = requestRef.current;
    const stack = req.stackIdx !== undefined && req.stackIdx >= 0 ? req.stackIdx : null;
    setVersionList(hooks.open(opening.beatId, req.slotIdx ?? -1, stack).list);
    let live = true;
    hooks.load?.(opening.beatId).then(
      (list) => {
        // The same beat is still open, and the writer has not changed its list meanwhile.
        if (live && !listChanged.current && list.length > 0) setVersionList(list);
      },
      () => {
        // An unreadable side file leaves the list known at once.
      },
    );
    return () => {
      live = false;
    };
  }, [opening]);

  const liveStage = effectiveStage(status);

  // Reading the text serialises the whole editor, so typing asks for it only once it pauses.
  const readTextRef = useRef(readText);
  readTextRef.current = readText;
  const later = useMemo(() => deferred(() => setCurrentHtml(readTextRef.current()), CURRENT_DELAY_MS), []);
  useEffect(() => () => later.cancel(), [later]);

  /** Reads the editor's text again for the panel, at once. */
  const refreshCurrent = () => {
    later.cancel();
    setCurrentHtml(readText());
  };

  // A new list from the panel is kept at once; the note then carries the beat id its versions belong to.
  const changeVersions = (list: BeatVersion[]) => {
    listChanged.current = true;
    setVersionList(list);
    versionsRef.current?.save?.(list, opening.beatId);
    commit();
  };

  // A draft change or a chosen take: the editor shows its text, the card gets it at once, and its status names the live draft.
  const showText = (html: string, stage: string) => {
    if (!showInEditor(html)) return;
    commit();
    later.cancel();
    setCurrentHtml(readText());
    setDraftBase(readText());
    if (stage !== liveStage) {
      setStatus(stage);
      requestRef.current.onStatusChange?.(stage);
    }
  };

  return { versionList, liveStage, currentHtml, draftBase, refreshCurrent, refreshLater: later.schedule, changeVersions, showText };
}
