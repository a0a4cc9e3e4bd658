// The Contents tab: chapters or board order, the tracks left out for their
// style, each chapter and beat with its box, and the open gaps.

import type { ChangeEvent } from "react";
import { beatKeyOf, chapterHeadingLines, type Chapter, type ExcludedTrack, type HeadingStyle, type OpenGap } from "../../exchange";
import { GROUP_LABEL, isScriptLike, STYLE_LABEL, type GapExportMode, type WritingStyle } from "../../writer/model";
import { chapterCheck, headerOnly, includedWords, toggleBeat, toggleChapter } from "../model/compiledChapters";
import { gapListText } from "../model/gapGate";

const plural = (n: number, one: string, many = `${one}s`) => `${n.toLocaleString()} ${n === 1 ? one : many}`;

/** What the Contents tab shows and changes. */
export interface ContentsTabProps {
  style: WritingStyle;
  structure: "chapters" | "board";
  hasChapters: boolean;
  onStructure(s: "chapters" | "board"): void;
  chapters: readonly Chapter[];
  excluded: ReadonlySet<string>;
  onExcluded(next: Set<string>): void;
  headingStyle: HeadingStyle;
  tracks: readonly ExcludedTrack[];
  gaps: readonly OpenGap[];
  gapMode: GapExportMode;
  onGapMode(mode: GapExportMode): void;
}

function TracksBox({ style, tracks }: { style: WritingStyle; tracks: readonly ExcludedTrack[] }) {
  const name = STYLE_LABEL[style];
  return (
    <div className="qm-compile-box">
      <p>
        <strong>{plural(tracks.length, "track")} not included</strong>
      </p>
      <p>
        This project is written as <strong>{name}</strong>, so only its {name}tracks are compiled. Change a track’s format from its pill on
        the board to include it.
      </p>
      <ul>
        {tracks.map((t, i) => (
          <li key={`${t.name}:${i}`}>
            {t.name} · {STYLE_LABEL[t.style]}, {plural(t.cards, "card")}
          </li>
        ))}
      </ul>
    </div>
  );
}

function GapsBox({ gaps, mode, onMode }: { gaps: readonly OpenGap[]; mode: GapExportMode; onMode(m: GapExportMode): void }) {
  const total = gaps.reduce((n, g) => n + g.count, 0);
  const choices: [GapExportMode, string][] = [
    ["marker", "[…]"],
    ["label", "Their name"],
    ["omit", "Nothing"],
  ];
  return (
    <div className="qm-compile-box is-danger" role="group" aria-label="Unfilled gaps">
      <p>
        <strong>{plural(total, "gap")} still unfilled</strong>
      </p>
      <p>{gapListText(gaps)}</p>
      <div className="qm-compile-inline">
        <span>In the export, show them as</span>
        {choices.map(([id, label]) => (
          <label key={id}>
            <input type="radio" name="qm-compile-gaps" checked={mode === id} onChange={() => onMode(id)} /> {label}
          </label>
        ))}
      </div>
    </div>
  );
}

function CheckBox({
  state,
  onChange,
  label,
  disabled,
}: {
  state: "all" | "some" | "none";
  onChange(): void;
  label: string;
  disabled?: boolean;
}) {
  return (
    <input
      type="checkbox"
      aria-label={label}
      checked={state === "all"}
      disabled={disabled}
      ref={(el) => {
        if (el) el.indeterminate = state === "some";
      }}
      onChange={(e: ChangeEvent<HTMLInputElement>) => (e.stopPropagation(), onChange())}
    />
  );
}

/** The Contents tab. */
export function ContentsTab(props: ContentsTabProps) {
  const { style, chapters, excluded, onExcluded } = props;
  const group = GROUP_LABEL[style];
  const script = isScriptLike(style);
  return (
    <div className="qm-compile-tab">
      {props.hasChapters ? (
        <div className="qm-compile-segments" role="radiogroup" aria-label="Structure">
          {(
            [
              ["chapters", group.many],
              ["board", "Board order"],
            ] as const
          ).map(([id, label]) => (
            <button key={id} type="button" role="radio" aria-checked={props.structure === id} onClick={() => props.onStructure(id)}>
              {label}
            </button>
          ))}
        </div>
      ) : null}
      {props.tracks.length > 0 ? <TracksBox style={style} tracks={props.tracks} /> : null}
      {props.gaps.length > 0 ? <GapsBox gaps={props.gaps} mode={props.gapMode} onMode={props.onGapMode} /> : null}
      <ol className="qm-compile-chapters">
        {chapters.map((c, n) => {
          const heading =
            script || c.name === null ? (c.name ?? "Board order") : chapterHeadingLines(c.name, n + 1, props.headingStyle).join(" · ");
          const only = headerOnly(c);
          return (
            <li key={`${c.name ?? ""}:${n}`} className="qm-compile-chapter">
              <div className="qm-compile-row is-chapter">
                <CheckBox state={chapterCheck(c, excluded)} label={heading} onChange={() => onExcluded(toggleChapter(c, excluded))} />
                <span className="qm-compile-title">{heading}</span>
                <span className="qm-compile-words">{includedWords(c, excluded).toLocaleString()}</span>
              </div>
              {c.beats.length === 0 ? <p className="qm-compile-muted">No beats in this chapter.</p> : null}
              {only
                ? null
                : c.beats.map((b) => {
                    const key = beatKeyOf(b);
                    return (
                      <div key={key} className={b.isResearch ? "qm-compile-row is-research" : "qm-compile-row"}>
                        <CheckBox
                          state={b.isResearch || excluded.has(key) ? "none" : "all"}
                          disabled={b.isResearch}
                          label={b.title}
                          onChange={() => onExcluded(toggleBeat(b, excluded))}
                        />
                        <span className="qm-compile-title">
                          {b.stackIdx !== null ? "↳ " : ""}
                          {b.title}
                          {b.isResearch ? (
                            <span className="qm-compile-tag is-struck" title="Research beats are never compiled">
                              RESEARCH
                            </span>
                          ) : b.words === 0 ? (
                            <span className="qm-compile-tag">empty</span>
                          ) : null}
                        </span>
                        <span className="qm-compile-words">{b.words.toLocaleString()}</span>
                      </div>
                    );
                  })}
            </li>
          );
        })}
      </ol>
    </div>
  );
}
