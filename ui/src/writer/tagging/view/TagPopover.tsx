// The tag popover: right-click on selected prose to turn the phrase into a
// character's motivation, fact or backstory, a beat note, task or stem, or
// (where the planner supplies them) a story question, plant or piece of story
// knowledge, and wrap it in a marker, or to tie it to a story object; right-
// click on a marker to remove it.

import { useEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { usePressOutside } from "../../../kit/usePressOutside";
import {
  BW_KN_TYPE_CONFIGS,
  BW_MOTIV_CATS,
  CP_BS_CATS,
  CP_FACT_CATS,
  CROSSES_ELEMENTS,
  PP_TYPE_META,
  SQ_TYPE_META,
  addCharacterEntry,
  addMotivation,
  beatNoteFor,
  type MarkerTarget,
  type NoteTagKind,
  type PlotList,
  type TagHost,
} from "../model";
import { CharacterForm, KnowledgeForm, NewItemForm } from "./TagForms";
import { PlotItemList } from "./PlotItemList";
import { TagObjects } from "./TagObjects";
import { useProseObjects } from "../../objects/view";
import "./tagging.css";

/** Where the popover opens and what for: a selected phrase, a marker, or a selection that cannot be tagged. */
export type TagMenu =
  | { kind: "tag"; phrase: string; x: number; y: number }
  | { kind: "untag"; label: string; x: number; y: number }
  | { kind: "refused"; x: number; y: number };

/** What to wrap the phrase in once its item exists. */
export interface MarkerOrder {
  type: string;
  target: MarkerTarget;
}

export interface TagPopoverProps {
  menu: TagMenu;
  host: TagHost;
  /**
   * Checks that the phrase can still be wrapped in one marker, then makes the
   * item and wraps the phrase; "refused" (and nothing made) when it cannot be.
   */
  tag(make: () => MarkerOrder | null): "done" | "refused";
  untag(): void;
  onClose(): void;
}

type Pane = "menu" | "sq" | "plant" | "knowledge" | "objects" | "motivation" | "fact" | "backstory" | "new-sq" | "new-plant";

const NOTE_ITEMS: readonly { kind: NoteTagKind; label: string }[] = [
  { kind: "note", label: "Note on this" },
  { kind: "task", label: "Mark as Task" },
  { kind: "research", label: "Mark as Research" },
  { kind: "stem", label: "Stem it (Favourite quotes and lines)" },
];

function Group({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div className="qm-tag-group" role="group" aria-label={title}>
      <h5>{title}</h5>
      {children}
    </div>
  );
}

export function TagPopover({ menu, host, tag, untag, onClose }: TagPopoverProps) {
  const box = useRef<HTMLDivElement>(null);
  const [pane, setPane] = useState<Pane>("menu");
  const [refused, setRefused] = useState(menu.kind === "refused");
  const [newType, setNewType] = useState<string | null>(null);
  const storyObjects = useProseObjects();
  // Objects are tagged on the card's uid, and offered only once the project has some.
  const objectsUid = storyObjects.host && host.cardUid && storyObjects.list.length > 0 ? host.cardUid : null;
  const paneRef = useRef(pane);
  paneRef.current = pane;
  usePressOutside(box, true, onClose);
  useEffect(() => {
    // Escape steps back (a new item's form to its list, a list or form to the menu), then closes; the editor's own Escape never sees it.
    const key = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      e.stopPropagation();
      const now = paneRef.current;
      if (now === "menu") onClose();
      else setPane(now === "new-sq" ? "sq" : now === "new-plant" ? "plant" : "menu");
    };
    document.addEventListener("keydown", key, true);
    return () => document.removeEventListener("keydown", key, true);
  }, [onClose]);
  useEffect(() => {
    if (pane === "menu") box.current?.querySelector<HTMLButtonElement>("button")?.focus();
  }, [pane]);

  const run = (make: () => MarkerOrder | null): boolean => {
    if (tag(make) === "done") {
      onClose();
      return true;
    }
    setRefused(true);
    setPane("menu");
    return false;
  };

  const phrase = menu.kind === "tag" ? menu.phrase : "";
  const left = Math.max(8, Math.min(menu.x, window.innerWidth - 312));
  const top = Math.max(8, Math.min(menu.y + 14, window.innerHeight - 420));

  const noteItem = (kind: NoteTagKind) => {
    const notes = host.notes;
    if (!notes) return;
    run(() => {
      const made = beatNoteFor(kind, phrase, notes.card);
      notes.add(made.note);
      host.openNote?.(made.note.id, made.tab);
      return { type: made.markerType, target: made.target };
    });
  };

  const plotList = (list: PlotList, type: "sq" | "plant", title: string, newLabel: string) => (
    <PlotItemList
      title={title}
      items={list.items}
      kinds={type === "sq" ? SQ_TYPE_META : PP_TYPE_META}
      newLabel={list.create ? newLabel : undefined}
      onChoose={(item) => run(() => ({ type, target: item }))}
      onNew={(t) => {
        setNewType(t);
        setPane(type === "sq" ? "new-sq" : "new-plant");
      }}
      onBack={() => setPane("menu")}
    />
  );

  const newItem = (list: PlotList, type: "sq" | "plant") => (
    <NewItemForm
      title={type === "sq" ? "New Story Question" : "New Plant"}
      placeholder={type === "sq" ? "Story question text…" : "Plant name…"}
      kinds={type === "sq" ? SQ_TYPE_META : PP_TYPE_META}
      initialKind={newType ?? (type === "sq" ? "central" : "object")}
      onCreate={(text, kind) =>
        run(() => {
          const item = list.create?.(text, kind) ?? null;
          return item ? { type, target: item } : null;
        })
      }
      onBack={() => setPane(type)}
    />
  );

  const entryForm = (kind: "fact" | "backstory") => {
    const store = kind === "fact" ? host.facts : host.backstory;
    if (!store) return null;
    return (
      <CharacterForm
        title={kind === "fact" ? "Fact" : "Backstory"}
        phrase={phrase}
        characters={host.characters}
        initialCharacter={host.characters[0] ?? ""}
        kindLabel="Category"
        kinds={kind === "fact" ? CP_FACT_CATS : CP_BS_CATS}
        onBack={() => setPane("menu")}
        onSave={(name, category) =>
          run(() => {
            const made = addCharacterEntry(store.get(), kind, name, category, phrase, host.slotIdx);
            store.set(made.entries);
            return { type: kind, target: made.target };
          })
        }
      />
    );
  };

  let body: ReactNode;
  if (menu.kind === "untag") {
    body = (
      <>
        <h4>Marked text</h4>
        {menu.label ? <p className="qm-tag-phrase">{menu.label}</p> : null}
        <div className="qm-tag-group">
          <button
            type="button"
            onClick={() => {
              untag();
              onClose();
            }}
          >
            Remove tag
          </button>
        </div>
      </>
    );
  } else if (refused || menu.kind === "refused") {
    body = (
      <p className="qm-tag-refused" role="alert">
        {CROSSES_ELEMENTS}
      </p>
    );
  } else if (pane === "sq" && host.storyQuestions) {
    body = plotList(host.storyQuestions, "sq", "Story Questions", "+ New Story Question…");
  } else if (pane === "plant" && host.plants) {
    body = plotList(host.plants, "plant", "Plants & Payoffs", "New Plant…");
  } else if (pane === "new-sq" && host.storyQuestions) {
    body = newItem(host.storyQuestions, "sq");
  } else if (pane === "new-plant" && host.plants) {
    body = newItem(host.plants, "plant");
  } else if (pane === "objects" && storyObjects.host && objectsUid) {
    body = (
      <TagObjects
        phrase={phrase}
        uid={objectsUid}
        host={storyObjects.host}
        list={storyObjects.list}
        onDone={onClose}
        onBack={() => setPane("menu")}
      />
    );
  } else if (pane === "knowledge" && host.createKnowledge) {
    const create = host.createKnowledge;
    body = (
      <KnowledgeForm
        phrase={phrase}
        kinds={BW_KN_TYPE_CONFIGS}
        onBack={() => setPane("menu")}
        onSave={(kind) =>
          run(() => {
            const item = create(phrase, kind);
            return item ? { type: "knowledge", target: item } : null;
          })
        }
      />
    );
  } else if (pane === "motivation" && host.motivations) {
    const store = host.motivations;
    body = (
      <CharacterForm
        title="Motivation"
        phrase={phrase}
        characters={host.characters}
        initialCharacter=""
        kindLabel="Type"
        kinds={BW_MOTIV_CATS}
        onBack={() => setPane("menu")}
        onSave={(name, type) =>
          run(() => {
            const made = addMotivation(store.get(), name, type, phrase);
            store.set(made.map);
            return { type: "motivation", target: made.target };
          })
        }
      />
    );
  } else if ((pane === "fact" || pane === "backstory") && entryForm(pane)) {
    body = entryForm(pane);
  } else {
    const plot = host.storyQuestions || host.plants || host.createKnowledge || objectsUid;
    const character = host.motivations || host.facts || host.backstory;
    body = (
      <>
        <h4>Tag selected text as…</h4>
        {plot ? (
          <Group title="Plot and Structure">
            {host.storyQuestions ? (
              <button type="button" onClick={() => setPane("sq")}>
                Story Questions <span className="qm-tag-count">{host.storyQuestions.items.length}</span>
              </button>
            ) : null}
            {host.plants ? (
              <button type="button" onClick={() => setPane("plant")}>
                Plants &amp; Payoffs <span className="qm-tag-count">{host.plants.items.length}</span>
              </button>
            ) : null}
            {objectsUid ? (
              <button type="button" onClick={() => setPane("objects")}>
                Objects <span className="qm-tag-count">{storyObjects.list.length}</span>
              </button>
            ) : null}
            {host.createKnowledge ? (
              <button type="button" onClick={() => setPane("knowledge")}>
                Story Knowledge
              </button>
            ) : null}
          </Group>
        ) : null}
        {character ? (
          <Group title="Character Development">
            {host.motivations ? (
              <button type="button" onClick={() => setPane("motivation")}>
                Motivations
              </button>
            ) : null}
            {host.facts ? (
              <button type="button" onClick={() => setPane("fact")}>
                Facts
              </button>
            ) : null}
            {host.backstory ? (
              <button type="button" onClick={() => setPane("backstory")}>
                Backstory
              </button>
            ) : null}
          </Group>
        ) : null}
        {host.notes ? (
          <Group title="Notes">
            {NOTE_ITEMS.map((item) => (
              <button key={item.kind} type="button" onClick={() => noteItem(item.kind)}>
                {item.label}
              </button>
            ))}
          </Group>
        ) : null}
      </>
    );
  }

  // Drawn over the whole page, so an editor's sheet never clips it.
  return createPortal(
    <div className="qm-tag-popover" role="dialog" aria-label="Tag" ref={box} style={{ left, top }}>
      {body}
    </div>,
    document.body,
  );
}
