// Perceptions: one character's motivation in focus, and how the others of
// the group see it — the reactions so far, those yet to react, and what a
// reaction can become.

import { useState } from "react";
import { MOTIVATION_TYPES, motivationType, type CharProfiles } from "../../model";
import {
  firstSharedSlot,
  perceptionHead,
  perceptionItem,
  reactionCount,
  reactionSplit,
  slotsWithMotivation,
  typeButtonTitle,
  yetToReactText,
  type CmmState,
  type LinkTypeId,
  type PerceptionItem,
} from "../../matrixmodel";
import { entriesOfType } from "../model/entryTexts";
import { ReactionCard, ReactionEditor } from "./PerceptionReaction";

/** The motivation in focus: its type and, among several, which entry. */
export interface PerceptionFocus {
  type: string;
  entryId: string | null;
}

export interface PerceptionsViewProps {
  cmm: CmmState;
  profiles: CharProfiles;
  group: { id: string | null; name: string; members: string[] };
  focal: string | null;
  focus: PerceptionFocus;
  onFocus(focus: PerceptionFocus): void;
  slotNames: readonly (readonly string[])[];
  slotCharMotivations: readonly unknown[];
  sceneName(slot: number): string;
  added: ReadonlyMap<string, number>;
  onReact(who: string, text: string, focal: { type: string; entryId: string }): void;
  onReactionType(item: PerceptionItem, responseId: string, type: LinkTypeId): void;
  onDeleteReaction(item: PerceptionItem, responseId: string): void;
  onReactionScene(who: string, responseId: string, text: string, focal: { type: string; entryText: string }): void;
  onConnect(focal: { type: string; entryId: string }, other: { char: string; type: string; entryId: string }, notes: string): void;
  onOpenScene(slot: number): void;
}

/** The Perceptions view of the window. */
export function PerceptionsView(p: PerceptionsViewProps) {
  const [writing, setWriting] = useState<{ who: string; another: boolean } | null>(null);
  const focal = p.focal;
  if (focal === null) {
    return <p className="qm-cmm-empty">Add characters to this group using the bar above</p>;
  }
  const type = p.focus.type;
  const entries = entriesOfType(p.profiles, focal, type);
  const entry = entries.find((e) => String(e.id) === p.focus.entryId) ?? entries[0] ?? null;
  const entryId = entry ? String(entry.id) : null;
  const text = entry && typeof entry.text === "string" ? entry.text : null;
  const head = perceptionHead({ focal, type, groupName: p.group.name, entryText: text, members: p.group.members });
  const item =
    entryId === null ? null : perceptionItem(p.cmm, { groupId: p.group.id, focalChar: focal, focalType: type, focalEntryId: entryId });
  const split = reactionSplit(p.group.members, focal, item);
  const inScenes = text === null ? [] : slotsWithMotivation(p.slotCharMotivations, focal, text);
  const focalRef = entryId === null ? null : { type, entryId };

  const reactionsOf = (who: string) => (item?.responses ?? []).filter((r) => r.char === who);
  const editorFor = (who: string) =>
    writing?.who === who && focalRef ? (
      <ReactionEditor
        who={who}
        another={writing.another}
        onSave={(t) => {
          if (t.trim() !== "") p.onReact(who, t, focalRef);
          setWriting(null);
        }}
        onCancel={() => setWriting(null)}
      />
    ) : null;

  return (
    <div className="qm-cmm-focus">
      <section className="qm-cmm-focus-head">
        <h3>{head.title}</h3>
        <p className={text === null ? "qm-cmm-muted" : "qm-cmm-focus-text"}>{head.text}</p>
        <p className="qm-cmm-muted">{head.hint}</p>
      </section>
      <section className="qm-cmm-focus-types" aria-label="Motivation">
        <h4>Motivation</h4>
        <div className="qm-cmm-card-actions">
          {MOTIVATION_TYPES.map((t) => {
            const has = entriesOfType(p.profiles, focal, t.type).length > 0;
            const n = reactionCount(p.cmm, p.profiles, p.group.id, focal, t.type);
            return (
              <button
                key={t.type}
                type="button"
                className="qm-cmm-mini"
                aria-pressed={t.type === type}
                data-empty={!has || undefined}
                title={typeButtonTitle(focal, t.type, has, n)}
                onClick={() => p.onFocus({ type: t.type, entryId: null })}
              >
                {t.label}
                {n > 0 && <span className="qm-cmm-count">{n}</span>}
              </button>
            );
          })}
        </div>
        {entries.length > 1 && (
          <div className="qm-cmm-which">
            <h4>Which {motivationType(type).label.toLowerCase()}</h4>
            {entries.map((e) => (
              <button
                key={String(e.id)}
                type="button"
                className="qm-cmm-mini"
                aria-pressed={String(e.id) === entryId}
                onClick={() => p.onFocus({ type, entryId: String(e.id) })}
              >
                {typeof e.text === "string" ? e.text : ""}
              </button>
            ))}
          </div>
        )}
        {inScenes.length > 0 && (
          <div className="qm-cmm-which">
            <h4>In scenes</h4>
            {inScenes.map((slot) => (
              <button key={slot} type="button" className="qm-cmm-link" onClick={() => p.onOpenScene(slot)}>
                Go to {p.sceneName(slot)}
              </button>
            ))}
          </div>
        )}
      </section>
      {focalRef && (
        <>
          {split.reacted.length > 0 && (
            <section className="qm-cmm-reactions" aria-label="Reactions">
              <h4>Reactions · {split.reacted.length}</h4>
              {split.reacted.map((who) => {
                const shared = firstSharedSlot(p.slotNames, who, focal);
                return (
                  <div key={who} className="qm-cmm-reactor" data-char={who}>
                    <h5>{who}</h5>
                    {reactionsOf(who).map((r) => (
                      <ReactionCard
                        key={r.id}
                        response={r}
                        profiles={p.profiles}
                        sharedScene={shared === null ? null : { slot: shared, name: p.sceneName(shared) }}
                        added={p.added.get(r.id) ?? 0}
                        onType={(t) => item && p.onReactionType(item, r.id, t)}
                        onConnect={(other) => p.onConnect(focalRef, { char: who, ...other }, r.text)}
                        onAnother={() => setWriting({ who, another: true })}
                        onOrphan={() => p.onReactionScene(who, r.id, r.text, { type, entryText: text ?? "" })}
                        onDelete={() => item && p.onDeleteReaction(item, r.id)}
                        onOpenScene={p.onOpenScene}
                      />
                    ))}
                    {editorFor(who)}
                  </div>
                );
              })}
            </section>
          )}
          {split.yet.length > 0 && (
            <section className="qm-cmm-reactions" aria-label="Yet to react">
              <h4>Yet to react · {split.yet.length}</h4>
              <p className="qm-cmm-muted">{yetToReactText(p.cmm, p.profiles, p.group.id, focal, split.yet)}</p>
              {split.yet.map((who) => (
                <div key={who} className="qm-cmm-reactor" data-char={who}>
                  <div className="qm-cmm-reactor-row">
                    <h5>{who}</h5>
                    {writing?.who !== who && (
                      <button
                        type="button"
                        className="qm-cmm-mini"
                        title={`Write how ${who} sees this`}
                        onClick={() => setWriting({ who, another: false })}
                      >
                        + Add
                      </button>
                    )}
                  </div>
                  {editorFor(who)}
                </div>
              ))}
            </section>
          )}
        </>
      )}
    </div>
  );
}
