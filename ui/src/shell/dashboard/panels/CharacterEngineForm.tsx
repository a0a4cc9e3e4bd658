// The Dashboard's Characters panel: the planner's own Character Engine drawn
// from the mirror. Each edit changes the mirror first, then goes to the
// planner as a request (typing after a pause, the rest at once); the tools
// that work on the planner's page (tagged notes, the gallery, the map and the
// mention scan) are not offered here. Its filter boxes tick the Dashboard's
// own filter, which starts from the planner's and is not sent back.

import { useCallback, useMemo, useRef } from "react";
import type { CharacterRecords } from "../../../characters";
import type { EngineEdits } from "../../../characters/engine";
import { CharacterEngine, engineDataOf, type CastFilter } from "../../../characters/engine/view";
import type { CharactersFeed, DashboardMessage, DashboardState } from "../../../schedule";
import { toggledName } from "../dashboardFilters";
import type { DashboardFormProps } from "./formTypes";
import {
  feedRenamed,
  feedWith,
  onlyTextsDiffer,
  recordsOfMirror,
  renameClash,
  stateRenamed,
  stateWith,
  withDrafts,
  type TypedDraft,
} from "./characterMirror";
import { useLaterSend } from "./useLaterSend";
import { PanelWaiting } from "./PanelWaiting";

/** The wide view covers the Dashboard; its way back is to the panels. */
const WIDE_BACK = { label: "Panels", title: "Back to the panels, with the Character Engine open" };

/** A subject is a message type and a character's name: "char-bio:Mara". */
const nameOf = (subject: string) => subject.slice(subject.indexOf(":") + 1);

const LIST_MESSAGE = { motivations: "char-profile", facts: "char-facts", backstory: "char-backstory" } as const;

export function CharacterEngineForm({ link, onClose }: DashboardFormProps) {
  const { state } = link;
  const feed = link.feeds.characters;
  // Typed edits the planner has not sent back yet, by subject.
  const drafts = useRef(new Map<string, TypedDraft>());
  const mirrored = useMemo(() => recordsOfMirror(state, feed), [state, feed]);
  const records = mirrored && withDrafts(mirrored, drafts.current, Date.now());
  // Subjects whose message waits for a pause; a rename sends them first, under the old name.
  const waiting = useRef(new Map<string, () => DashboardMessage>());
  const send = link.send;
  const later = useLaterSend(
    useCallback(
      (m: DashboardMessage) => {
        const subject = "name" in m ? `${m.type}:${m.name}` : "";
        waiting.current.delete(subject);
        const d = drafts.current.get(subject);
        if (d && d.sentAt === null) d.sentAt = Date.now();
        send(m);
      },
      [send],
    ),
  );
  // The records as the last edit left them, for the next edit made before the mirror is drawn again.
  const latest = useRef<CharacterRecords | null>(records);
  latest.current = records;
  const mirror = useRef({ state, feed });
  mirror.current = { state, feed };

  const edits = useMemo<EngineEdits>(() => {
    const current = () => latest.current!;
    const apply = (change: Partial<CharacterRecords>) => {
      latest.current = { ...current(), ...change };
      link.change((s) => stateWith(s, change));
      link.editFeed("characters", (f) => feedWith(f, change), []);
    };
    const sendLater = (subject: string, message: () => DashboardMessage, at: "now" | "later", draft?: Omit<TypedDraft, "sentAt">) => {
      if (at === "later") waiting.current.set(subject, message);
      else waiting.current.delete(subject);
      if (draft) drafts.current.set(subject, { ...draft, sentAt: at === "now" ? Date.now() : null });
      later(subject, message(), at);
    };
    return {
      setEntries: (info, name, next) => {
        const before = current()[info.recordKey][name] ?? [];
        apply({ [info.recordKey]: { ...current()[info.recordKey], [name]: next } });
        const type = LIST_MESSAGE[info.kind];
        const at = onlyTextsDiffer(before, next) ? "later" : "now";
        sendLater(`${type}:${name}`, () => ({ type, name, entries: next }) as DashboardMessage, at, {
          key: info.recordKey,
          name,
          value: next,
        });
      },
      setBio: (name, bio) => {
        apply({ charBios: { ...current().charBios, [name]: bio } });
        sendLater(`char-bio:${name}`, () => ({ type: "char-bio", name, bio }), "later", { key: "charBios", name, value: bio });
      },
      setColour: (name, color) => {
        apply({ charColors: { ...current().charColors, [name]: color } });
        link.send({ type: "char-color", name, color });
      },
      setOrder: (order) => {
        apply({ charOrder: order });
        link.send({ type: "char-order", order });
      },
      setPillOrder: (order) => {
        apply({ charPillOrder: order });
        link.send({ type: "char-pills", order });
      },
      addCharacter: (name) => {
        const clean = name.trim();
        if (clean === "") return;
        link.edit((s) => (s.allChars.includes(clean) ? s : { ...s, allChars: [...s.allChars, clean] }), { type: "char-add", name: clean });
      },
      renameCharacter: (old, next) => {
        const { state: s } = mirror.current;
        const clash = renameClash([...s.allChars, ...Object.keys(s.charProfiles)], old, next);
        if (clash !== null) return clash;
        // What still waits for a pause under the old name goes first, so the planner can still find it.
        for (const [subject, message] of waiting.current) {
          if (nameOf(subject) === old) sendLater(subject, message, "now");
        }
        for (const subject of [...drafts.current.keys()]) if (nameOf(subject) === old) drafts.current.delete(subject);
        link.change((st) => stateRenamed(st, old, next));
        link.editFeed("characters", (f) => feedRenamed(f, old, next), [{ type: "char-rename", name: old, next }]);
        return null;
      },
      openScene: (slot, stack) => link.send({ type: "char-open-scene", slot, stack }),
    };
    // The link's functions keep their identity for the page's life.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [later]);

  const { setFilters } = link;
  const filter = useMemo<CastFilter>(
    () => ({
      names: link.filters.characters,
      toggle: (name) => setFilters((f) => ({ ...f, characters: toggledName(f.characters, name) })),
      clear: () => setFilters((f) => ({ ...f, characters: [] })),
    }),
    [link.filters.characters, setFilters],
  );
  const data = records && feed ? engineData(state, feed, records, edits, filter, () => latest.current!) : null;

  if (!data) {
    return <PanelWaiting label="Character Engine" text="Waiting for the planner…" />;
  }
  return <CharacterEngine data={data} onClose={onClose} wideBack={WIDE_BACK} />;
}

function engineData(
  state: DashboardState,
  feed: CharactersFeed,
  records: CharacterRecords,
  edits: EngineEdits,
  filter: CastFilter,
  current: () => CharacterRecords,
) {
  return engineDataOf({
    records,
    current,
    allChars: state.allChars,
    counts: new Map(Object.entries(feed.counts)),
    scenes: feed.scenes,
    edits,
    filter,
  });
}
