// The Scene Context's Story Questions and Plants & Payoffs: the card's own,
// read live from the planner while the editor is open, and a form that makes
// a new one on this card.

import { useState, useSyncExternalStore, type KeyboardEvent } from "react";
import type { BeatWriterRequest, SceneArcLists, TagTargetItem } from "../../model/beatWriterRequest";
import { PP_TYPE_META, SQ_TYPE_META, type TagKind } from "../../tagging/model";
import { grow } from "./SceneGoals";

/** What the two lists read and call. */
export type SceneArcsRequest = Pick<BeatWriterRequest, "slotIdx" | "stackIdx" | "sceneArcs" | "onCreateSq" | "onCreatePlant">;

const NO_LISTS: SceneArcLists = { storyQuestions: [], plants: [] };
const noSubscribe = () => () => {};

interface ListWords {
  add: string;
  suffix: string;
  empty: string;
  types: readonly TagKind[];
}

const QUESTION_WORDS: ListWords = {
  add: "+ Add a story question",
  suffix: " question…",
  empty: "No story questions yet.",
  types: SQ_TYPE_META,
};
const PLANT_WORDS: ListWords = { add: "+ Add a plant or pay-off", suffix: " name…", empty: "No plants yet.", types: PP_TYPE_META };

function ArcList({
  items,
  words,
  onCreate,
}: {
  items: readonly TagTargetItem[];
  words: ListWords;
  onCreate?: (text: string, type: string) => void;
}) {
  const [adding, setAdding] = useState(false);
  const [type, setType] = useState(words.types[0].type);
  const [text, setText] = useState("");
  const label = words.types.find((t) => t.type === type)?.label ?? "";
  const submit = () => {
    const clean = text.trim();
    if (clean === "" || !onCreate) return;
    onCreate(clean, type);
    setText("");
    setAdding(false);
  };
  const onKey = (e: KeyboardEvent<HTMLTextAreaElement>) => {
    if (e.key === "Enter" && !e.shiftKey) {
      e.preventDefault();
      submit();
    } else if (e.key === "Escape") {
      e.stopPropagation();
      setAdding(false);
    }
  };
  return (
    <div className="qm-scx-entries">
      {items.length === 0 ? (
        <p className="qm-scx-empty">{words.empty}</p>
      ) : (
        <ul className="qm-scx-list">
          {items.map((item) => {
            const kind = words.types.find((t) => t.type === item.subtype);
            return (
              <li key={item.id} className="qm-scx-entry qm-scx-arc" data-arc-id={item.id}>
                <span className="qm-scx-entry-head">
                  <span className="qm-scx-chip" style={{ borderColor: item.color, color: item.color }}>
                    {kind?.label ?? item.subtype}
                  </span>
                </span>
                <span className="qm-scx-entry-text">{item.label}</span>
              </li>
            );
          })}
        </ul>
      )}
      {onCreate && !adding ? (
        <button type="button" className="qm-scx-add qm-scx-arc-open" onClick={() => setAdding(true)}>
          {words.add}
        </button>
      ) : null}
      {onCreate && adding ? (
        <div className="qm-scx-form">
          <select className="qm-scx-select" value={type} aria-label="Type" onChange={(e) => setType(e.target.value)}>
            {words.types.map((t) => (
              <option key={t.type} value={t.type}>
                {t.label}
              </option>
            ))}
          </select>
          <div className="qm-scx-row">
            <textarea
              className="qm-scx-grow qm-scx-text"
              rows={1}
              autoFocus
              value={text}
              placeholder={`${label}${words.suffix}`}
              aria-label={`${label}${words.suffix}`}
              onChange={(e) => setText(e.target.value)}
              onInput={(e) => grow(e.currentTarget)}
              onKeyDown={onKey}
            />
          </div>
          <div className="qm-scx-row">
            <button type="button" className="qm-scx-add" disabled={text.trim() === ""} onClick={submit}>
              + Add
            </button>
            <button type="button" className="qm-scx-add qm-scx-cancel" onClick={() => setAdding(false)}>
              Cancel
            </button>
          </div>
        </div>
      ) : null}
    </div>
  );
}

/** The card's questions and plants, live. */
export function useSceneArcs(request: SceneArcsRequest): SceneArcLists {
  const feed = request.sceneArcs;
  return useSyncExternalStore(feed ? feed.subscribe : noSubscribe, feed ? feed.scene : () => NO_LISTS);
}

export function SceneQuestions({ request, lists }: { request: SceneArcsRequest; lists: SceneArcLists }) {
  const create = request.onCreateSq;
  const place = { slotIdx: request.slotIdx ?? -1, stackIdx: request.stackIdx ?? -1 };
  return (
    <ArcList items={lists.storyQuestions} words={QUESTION_WORDS} onCreate={create ? (t, type) => void create(t, type, place) : undefined} />
  );
}

export function ScenePlants({ request, lists }: { request: SceneArcsRequest; lists: SceneArcLists }) {
  const create = request.onCreatePlant;
  const place = { slotIdx: request.slotIdx ?? -1, stackIdx: request.stackIdx ?? -1 };
  return <ArcList items={lists.plants} words={PLANT_WORDS} onCreate={create ? (t, type) => void create(t, type, place) : undefined} />;
}
