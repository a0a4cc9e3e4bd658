// The card that stands in a slot: its bands, header, title, notes area,
// scene rows and footers at the height its track asks for. Every edit goes
// out through the page's operations; the card keeps only its view state.

import { memo, useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { chipInk, characterColor, isLightColor } from "../../../kit/palettes";
import { orphanStripLook } from "./orphanStrip";
import { useCardHost } from "./cardHost";
import { PlanLine } from "./PlanLine";
import type { ArcCardRef } from "../../model";
import { ActChooser, ChapterChooser, ColorButton, NamePicker, Popup, StageControl } from "./CardPopups";
import { useHeldText } from "./useHeldText";
import {
  cardTitleOr,
  ghostCount,
  groupWord,
  kindFooter,
  parseWordTarget,
  sameCardData,
  synopsisPlaceholder,
  titlePlaceholder,
  type CardData,
  type CardView,
} from "../../model/cardData";
import { StyleIcon } from "./StyleIcon";
import { MENTION_DELAY_MS, mentionSuggestions } from "./mentions";
import { Icon } from "../../../kit/Icon";
import { noteHtmlToText } from "../../../writer/model";
import { CHAPTER_HEADER, NOTE_LIST, PHOTO_CARD, TIME_CRAFT } from "../../model";
import { SpecialCardBody, hasSpecialBody, type PhotoAddTo } from "../../specialcards/view/SpecialCardBody";
import { KindGlyph } from "../../specialcards/view/KindGlyph";
import { SDT as SDT_MEASURES, demandStep, speedStep, tensionStep } from "../../../library/sdt";
import "./cardParts.css";
import "./SceneCard.css";

/** Props of `SceneCard`. */
export interface SceneCardProps {
  data: CardData;
  view: CardView;
  label: string;
  selected: boolean;
  /** The stack is laid out along the track. */
  expanded: boolean;
  /** The card of the board's first slot carries the guided tour's markers. */
  tour: boolean;
}

const SDT = [
  { ...SDT_MEASURES.S, step: speedStep, key: "speed" as const },
  { ...SDT_MEASURES.D, step: demandStep, key: "demand" as const },
  { ...SDT_MEASURES.T, step: tensionStep, key: "tension" as const },
];

function SdtBars({ data }: { data: CardData }) {
  const manual = !data.library;
  const bars = SDT.map((b) => ({ ...b, value: b.step(data[b.key]) })).filter((b) => manual || b.value > 0);
  if (bars.length === 0) return null;
  return (
    <span className="qm-sdt" title={manual ? "Speed / Demand / Tension" : undefined}>
      {bars.map((b) => (
        <span key={b.name} className="qm-sdt-bar" title={`${b.name}: ${b.value} of 3`}>
          {[1, 2, 3].map((i) => (
            <span key={i} className="qm-sdt-seg" style={i <= b.value ? { background: b.color } : undefined} />
          ))}
        </span>
      ))}
    </span>
  );
}

// The title grows with its text through a hidden copy in the same grid cell,
// so no card reads its layout while the board is drawn.
function GrowingTitle({
  value,
  placeholder,
  onCommit,
  onOpen,
}: {
  value: string;
  placeholder: string;
  onCommit: (t: string) => void;
  onOpen?: () => void;
}) {
  const [text, setText, flush] = useHeldText(value, onCommit);
  return (
    <div className="qm-grow-field" data-value={`${text || placeholder} `}>
      <textarea
        className="qm-card-title"
        rows={1}
        value={text}
        placeholder={placeholder}
        spellCheck
        onChange={(e) => setText(e.target.value.replace(/[\r\n]+/g, " "))}
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            flush();
            (e.target as HTMLTextAreaElement).blur();
            if (e.metaKey || e.ctrlKey) onOpen?.();
          }
        }}
        onBlur={flush}
      />
    </div>
  );
}

/** Characters of a placeholder that fill the synopsis box at a card's width; a longer one fades at the box's lower edge. */
const SYNOPSIS_ROOM = 96;

function Synopsis({
  data,
  onCommit,
  onOpen,
  tour,
  invite,
}: {
  data: CardData;
  onCommit: (t: string) => void;
  onOpen: () => void;
  tour: boolean;
  /** The placeholder of an empty card with no prose, in place of the style's. */
  invite?: string;
}) {
  const [text, setText, flush] = useHeldText(data.synopsis, onCommit);
  const box = useRef<HTMLTextAreaElement>(null);
  // The prose is read as text only for the cards drawn, and only when it changed.
  const placeholder = useMemo(() => {
    const prose = noteHtmlToText(data.note);
    return invite && prose.trim() === "" ? invite : synopsisPlaceholder(prose, data.style, true);
  }, [data.note, data.style, invite]);
  // A text that runs past the box fades at its lower edge: measured once laid out, and again once the fonts are in.
  const [overflows, setOverflows] = useState(false);
  useLayoutEffect(() => {
    const el = box.current;
    if (!el || !text) return;
    const measure = () => setOverflows(el.scrollHeight - el.clientHeight > 2);
    measure();
    let live = true;
    void document.fonts?.ready.then(() => live && measure());
    return () => {
      live = false;
    };
  }, [text]);
  const long = text ? overflows : placeholder.length > SYNOPSIS_ROOM;
  // Resting on an overflowing synopsis slides its hidden part into view, at 25 px a second, half a second at least.
  const slide = (on: boolean) => {
    const el = box.current;
    if (!el || document.activeElement === el) return;
    const hidden = el.scrollHeight - el.clientHeight;
    if (hidden <= 2) return;
    el.style.setProperty("--qm-slide", `${Math.max(0.5, hidden / 25)}s`);
    el.scrollTo?.({ top: on ? hidden : 0, behavior: "smooth" });
  };
  return (
    <textarea
      ref={box}
      className={`qm-card-synopsis ${long ? "qm-fade" : ""}`}
      value={text}
      placeholder={placeholder}
      data-tour={tour ? "scene-note" : undefined}
      spellCheck
      onChange={(e) => setText(e.target.value)}
      onBlur={flush}
      onMouseEnter={() => slide(true)}
      onMouseLeave={() => slide(false)}
      onDoubleClick={onOpen}
    />
  );
}

function CharacterRow({ data }: { data: CardData }) {
  const { ops, lists } = useCardHost();
  const [menu, setMenu] = useState<string | null>(null);
  const closeMenu = useCallback(() => setMenu(null), []);
  const own = data.chars;
  const ordered = data.pov && own.includes(data.pov) ? [data.pov, ...own.filter((c) => c !== data.pov)] : own;
  const chip = (name: string) => {
    const pov = name === data.pov;
    const bg = data.pov && !pov ? "#94a3b8" : characterColor(name, lists.charColors);
    const style: CSSProperties = pov ? { borderColor: bg, color: "inherit" } : { background: bg, color: chipInk(bg) };
    return (
      <span
        key={name}
        className={`qm-char ${pov ? "qm-char-pov" : ""}`}
        style={style}
        onContextMenu={(e) => {
          e.preventDefault();
          setMenu(name);
        }}
      >
        {pov ? <span className="qm-char-pov-label">POV:</span> : null}
        {name}
        <button type="button" className="qm-char-x" aria-label={`Remove ${name}`} onClick={() => removeChar(name)}>
          ✕
        </button>
        <Popup open={menu === name} onClose={closeMenu} className="qm-char-menu">
          <button type="button" className="qm-menu-row" onClick={() => (ops.setPov(data.slot, pov ? null : name), closeMenu())}>
            {pov ? "Remove POV" : "Set as POV"}
          </button>
          <button type="button" className="qm-menu-row" onClick={() => (removeChar(name), closeMenu())}>
            Remove from scene
          </button>
        </Popup>
      </span>
    );
  };
  const removeChar = (name: string) => {
    ops.setChars(
      data.slot,
      own.filter((c) => c !== name),
    );
    if (data.pov === name) ops.setPov(data.slot, null);
  };
  const add = (name: string) => {
    if (!lists.allChars.includes(name)) ops.addCharacter?.(name);
    if (!own.includes(name)) ops.setChars(data.slot, [...own, name]);
  };
  return (
    <div className="qm-card-row qm-card-chars">
      <div className="qm-row-label">
        Characters{" "}
        <span className="qm-row-count">
          {own.length > 0 ? own.length : ""}
          {ops.openMotivations ? (
            <button
              type="button"
              className="qm-row-action"
              title="Scene goals and character motivations"
              onClick={() => ops.openMotivations?.(data.slot)}
            >
              Motivations
            </button>
          ) : null}
        </span>
      </div>
      <div className="qm-chips">
        {ordered.map(chip)}
        <NamePicker
          placeholder={own.length === 0 ? "characters…" : "+ add"}
          known={lists.allChars}
          chosen={own}
          commaCommits
          onPick={add}
          onBackspaceEmpty={() => own.length > 0 && removeChar(own[own.length - 1])}
        />
      </div>
    </div>
  );
}

function LocationRow({ data }: { data: CardData }) {
  const { ops, lists } = useCardHost();
  const [editing, setEditing] = useState(false);
  return (
    <div className="qm-card-row">
      {editing ? (
        <NamePicker
          placeholder="location…"
          known={lists.allLocations}
          chosen={[]}
          commaCommits={false}
          autoFocus
          initial={data.location ?? ""}
          onPick={(name) => {
            if (!lists.allLocations.includes(name)) ops.addLocation?.(name);
            ops.setLocation(data.slot, name);
            setEditing(false);
          }}
          onDone={(typed) => {
            const t = typed.trim();
            ops.setLocation(data.slot, t === "" ? null : t);
            setEditing(false);
          }}
        />
      ) : (
        <button
          type="button"
          className={`qm-chip-button ${data.location ? "" : "qm-chip-add"}`}
          title="This scene's location. Click to change it."
          onClick={() => setEditing(true)}
        >
          {data.location ? (
            <>
              <Icon name="pin" /> {data.location}
            </>
          ) : (
            "+ location"
          )}
        </button>
      )}
    </div>
  );
}

function ChapterRow({ data }: { data: CardData }) {
  const { ops, lists } = useCardHost();
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const group = groupWord(data.style);
  return (
    <div className="qm-card-row qm-card-chapter">
      <div className="qm-row-label">
        {group.one}
        {data.chapterNumber !== null ? <span className="qm-row-count">{data.chapterNumber}</span> : null}
      </div>
      <div className="qm-chips qm-anchor">
        {data.chapter ? (
          <>
            <button
              type="button"
              className="qm-chip-button qm-chapter-chip"
              onClick={() => setOpen(true)}
              title={`Chapter: ${data.chapter} (click to change)`}
            >
              <span className="qm-dot" style={{ background: data.chapterColor ?? "#1e293b" }} />
              {data.chapter}
            </button>
            <ActChooser act={data.act} zones={data.actZones} onChange={(a) => ops.setAct(data.slot, a)} onAddZone={ops.addActZone} />
            <button type="button" className="qm-icon-button" aria-label="Clear chapter" onClick={() => ops.setChapter(data.slot, null)}>
              ✕
            </button>
          </>
        ) : (
          <>
            <button type="button" className="qm-chip-button qm-chip-add" onClick={() => setOpen(true)}>
              + {group.one.toLowerCase()}
            </button>
            <ActChooser act={data.act} zones={data.actZones} onChange={(a) => ops.setAct(data.slot, a)} onAddZone={ops.addActZone} />
          </>
        )}
        <ChapterChooser
          open={open}
          onClose={close}
          names={lists.chapterNames}
          current={data.chapter}
          colorOf={lists.chapterColor}
          onPick={(name) => ops.setChapter(data.slot, name)}
          onRemove={() => ops.setChapter(data.slot, null)}
        />
      </div>
    </div>
  );
}

function Mentions({ data }: { data: CardData }) {
  const { ops, lists } = useCardHost();
  const [dismissed, setDismissed] = useState<ReadonlySet<string>>(() => new Set());
  const [found, setFound] = useState<{ chars: string[]; locations: string[] }>({ chars: [], locations: [] });
  useEffect(() => {
    const t = setTimeout(
      () =>
        setFound(
          mentionSuggestions({
            title: data.title,
            synopsis: data.synopsis,
            knownChars: lists.allChars,
            cardChars: data.chars,
            knownLocations: lists.allLocations,
            location: data.location,
            dismissed,
          }),
        ),
      MENTION_DELAY_MS,
    );
    return () => clearTimeout(t);
  }, [data.title, data.synopsis, data.chars, data.location, lists.allChars, lists.allLocations, dismissed]);
  if (found.chars.length === 0 && found.locations.length === 0) return null;
  return (
    <div className="qm-card-row qm-mentions">
      <div className="qm-row-label">
        <span>Mentioned · add to scene</span>
        <button
          type="button"
          className="qm-icon-button"
          title="Dismiss suggestions"
          aria-label="Dismiss suggestions"
          onClick={() => setDismissed(new Set([...dismissed, ...found.chars, ...found.locations.map((l) => `📍${l}`)]))}
        >
          ×
        </button>
      </div>
      <div className="qm-chips">
        {found.chars.map((name) => (
          <button
            key={name}
            type="button"
            className="qm-chip-button qm-chip-add"
            title={`Add ${name} to this scene`}
            onClick={() => ops.setChars(data.slot, [...data.chars, name])}
          >
            + {name}
          </button>
        ))}
        {found.locations.map((name) => (
          <button
            key={name}
            type="button"
            className="qm-chip-button qm-chip-add"
            title={`Set location to ${name}`}
            onClick={() => ops.setLocation(data.slot, name)}
          >
            + <Icon name="pin" /> {name}
          </button>
        ))}
      </div>
    </div>
  );
}

function MoveButton({ data }: { data: CardData }) {
  const { ops, lists } = useCardHost();
  const [open, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  if (!ops.moveToBoard || lists.otherBoards.length === 0) return null;
  const parked = data.uid !== null && lists.docked?.has(data.uid) === true;
  return (
    <span className="qm-anchor">
      <button
        type="button"
        className={`qm-icon-button ${parked ? "qm-icon-button-on" : ""}`}
        title={
          parked
            ? "In the Card Dock. Move to another board, or take it out of the Card Dock"
            : "Move to another board, or park it in the Card Dock"
        }
        onClick={() => setOpen((o) => !o)}
      >
        ⇱
      </button>
      <Popup open={open} onClose={close} className="qm-move-menu">
        <div className="qm-menu-title">Move card to board</div>
        <div className="qm-menu-hint">Card and stacks land in Orphan Scenes on the chosen board.</div>
        {lists.otherBoards.map((b) => (
          <button key={b.id} type="button" className="qm-menu-row" onClick={() => (ops.moveToBoard!(data.slot, b.id), close())}>
            ↑ {b.name}
          </button>
        ))}
        {ops.toggleDock ? (
          <>
            <div className="qm-menu-title">Move or copy via the Card Dock</div>
            <div className="qm-menu-hint">
              Park it in the Card Dock, then drag it onto any board and choose Move or Copy. It stays here until then.
            </div>
            <button type="button" className="qm-menu-row" onClick={() => (ops.toggleDock!(data.slot), close())}>
              {parked ? "Take out of the Card Dock" : "Add to the Card Dock"}
            </button>
          </>
        ) : null}
      </Popup>
    </span>
  );
}

function TargetField({ data, placeholder }: { data: CardData; placeholder: string }) {
  const { ops } = useCardHost();
  const [text, setText] = useState(data.wordTarget ? String(data.wordTarget) : "");
  const [focused, setFocused] = useState(false);
  const shown = focused ? text : data.wordTarget ? String(data.wordTarget) : "";
  return (
    <input
      className={`qm-target ${focused || data.wordTarget ? "qm-target-on" : ""}`}
      inputMode="numeric"
      placeholder={placeholder}
      value={shown}
      title="Target word count"
      onFocus={() => (setFocused(true), setText(data.wordTarget ? String(data.wordTarget) : ""))}
      onChange={(e) => setText(e.target.value.replace(/[^\d]/g, ""))}
      onBlur={() => {
        setFocused(false);
        ops.setWordTarget(data.slot, parseWordTarget(text));
      }}
      onKeyDown={(e) => e.key === "Enter" && (e.target as HTMLInputElement).blur()}
    />
  );
}

function MiniChip({ name }: { name: string }) {
  const { lists } = useCardHost();
  const bg = characterColor(name, lists.charColors);
  return (
    <span className="qm-char" style={{ background: bg, color: chipInk(bg) }}>
      {name}
    </span>
  );
}

function SceneCardView({ data, view, label, selected, expanded, tour }: SceneCardProps) {
  const { ops, lists, arcs, continuity, objects, plan } = useCardHost();
  const { slot, uid, title, pov, chars, location } = data;
  const arcCard: ArcCardRef = useMemo(
    () => ({ slot, stack: null, uid, title, pov, chars, location }),
    [slot, uid, title, pov, chars, location],
  );
  const open = useCallback(() => ops.openBeatWriter(data.slot), [ops, data.slot]);
  const fill = data.color?.mode === "fill" ? data.color.hex : null;
  const accent = data.color?.mode === "accent" ? data.color.hex : null;
  const ghosts = ghostCount(data.stackCount);
  const detailed = !view.compact;
  const footer = kindFooter(data);
  const research = data.mode === "research";
  const special = hasSpecialBody(data.kind) && ops.setNote && ops.setPhoto;
  const header = data.kind === CHAPTER_HEADER;
  // Time Craft and Note/List cards keep structured text in the note: the Beat Writer does not open on it.
  const structured = special && (data.kind === TIME_CRAFT || data.kind === NOTE_LIST);
  const photoCard = special && data.kind === PHOTO_CARD;
  const revisable = plan?.reviseOn && uid && data.kind !== TIME_CRAFT && data.kind !== PHOTO_CARD;
  const reviseOn = revisable ? () => plan.reviseOn?.({ uid, title: title.trim() || "Untitled scene", status: data.status }) : undefined;
  // A Photo Card's type can add its subject to the cast or the places, and tag the card with it.
  const addTo: PhotoAddTo = {
    names: (target) => (target === "character" ? (ops.addCharacter ? lists.allChars : null) : ops.addLocation ? lists.allLocations : null),
    add: (target, name) => {
      if (target === "character") {
        if (!lists.allChars.includes(name)) ops.addCharacter?.(name);
        if (!data.chars.includes(name)) ops.setChars(data.slot, [...data.chars, name]);
      } else {
        if (!lists.allLocations.includes(name)) ops.addLocation?.(name);
        ops.setLocation(data.slot, name);
      }
    },
  };
  const classes = [
    "qm-card",
    "qm-card-cv",
    view.compact ? "qm-card-compact" : "",
    view.mini ? "qm-card-mini" : "",
    detailed ? "qm-card-full" : "",
    selected ? "qm-card-selected" : "",
    fill ? (isLightColor(fill) ? "qm-ink-dark" : "qm-ink-light") : "",
    ghosts > 0 ? "qm-card-stacked" : "",
    research ? "qm-card-research" : "",
    data.kind === NOTE_LIST && !data.color ? "qm-card-notelist qm-ink-dark" : "",
    data.color ? "qm-card-coloured" : "",
  ].join(" ");
  const style: CSSProperties = {};
  if (fill) style.background = fill;
  else if (data.chapterColor) style.backgroundImage = `linear-gradient(to top, ${data.chapterColor}0d, transparent 40%)`;
  return (
    <div className="qm-card-wrap qm-card-wrap-rest" data-slot={data.slot}>
      {Array.from({ length: ghosts }, (_, i) => (
        <div key={i} className={`qm-ghost qm-ghost-${i + 1}`} aria-hidden="true" />
      ))}
      <article className={classes} style={style} onMouseDown={() => ops.select(data.slot)} aria-label={data.title || `Scene ${label}`}>
        {accent ? <div className="qm-accent" style={{ background: accent }} /> : null}
        {!view.compact && !view.mini ? <KindGlyph kind={data.kind} /> : null}
        {research ? (
          <div className="qm-band qm-band-research">
            Not in Manuscript
            <button type="button" className="qm-band-action" onClick={() => ops.setMode(data.slot, "writing")}>
              + Add back
            </button>
          </div>
        ) : null}
        {data.chapter ? (
          <div
            className="qm-band qm-band-chapter"
            style={{
              background: fill ?? accent ?? data.chapterColor ?? "#1e293b",
              color: chipInk(fill ?? accent ?? data.chapterColor ?? "#1e293b"),
            }}
            title={`Chapter: ${data.chapter} (click to change)`}
          >
            {data.chapter}
          </div>
        ) : data.orphanScene ? (
          <div
            className="qm-band qm-band-orphan"
            style={orphanStripLook(fill ?? accent)}
            title="An Orphan Scene: not in a chapter or a track yet. Place it when you know where it goes."
          >
            Orphan Scene
          </div>
        ) : null}
        <PlanLine uid={data.uid} kind={data.kind} />
        <header className="qm-card-head">
          {!header ? <span className="qm-card-label">{label}</span> : null}
          <ColorButton color={data.color} onChange={(c) => ops.setColor(data.slot, c)} />
          {!header ? (
            <StageControl
              status={data.status}
              onChange={(s) => ops.setStatus(data.slot, s)}
              hideWhenEmpty
              tour={tour ? "scene-status" : undefined}
              onReviseOn={reviseOn}
            />
          ) : null}
          <span className="qm-grow" />
          <span className="qm-card-tools">
            {ops.duplicate && !header ? (
              <button
                type="button"
                className="qm-icon-button"
                title="Duplicate stack"
                aria-label="Duplicate stack"
                onClick={() => ops.duplicate!(data.slot)}
              >
                <Icon name="duplicate" />
              </button>
            ) : null}
            {!header ? <MoveButton data={data} /> : null}
            {ops.remove ? (
              <button
                type="button"
                className="qm-icon-button"
                title="Delete from track"
                aria-label="Delete from track"
                onClick={() => ops.remove!(data.slot)}
              >
                ✕
              </button>
            ) : null}
          </span>
        </header>
        <GrowingTitle
          value={data.title}
          placeholder={titlePlaceholder(data.kind, data.stackCount, data.style)}
          onCommit={(t) => ops.setTitle(data.slot, t)}
          onOpen={structured ? undefined : open}
        />
        {special ? (
          <SpecialCardBody
            kind={data.kind}
            title={data.title}
            note={data.note}
            photo={data.photo}
            detailed={detailed}
            compact={view.compact}
            onNote={(t) => ops.setNote!(data.slot, t)}
            onPhoto={(p) => ops.setPhoto!(data.slot, p)}
            addTo={addTo}
          />
        ) : null}
        {special && !photoCard ? null : (
          <div className="qm-card-notes">
            {!view.orphanLane ? (
              <button
                type="button"
                className="qm-expand"
                title={research ? "Research beat, not in the manuscript" : "Expand notes"}
                aria-label="Expand notes"
                data-tour={tour ? "btn-bwm-expand" : undefined}
                onClick={open}
              >
                <StyleIcon style={research ? "research" : data.style} />
              </button>
            ) : null}
            <Synopsis
              data={data}
              onCommit={(t) => ops.setSynopsis(data.slot, t)}
              onOpen={open}
              tour={tour}
              invite={photoCard ? "Caption or scene notes…" : undefined}
            />
          </div>
        )}
        {header ? null : detailed ? (
          <>
            <ChapterRow data={data} />
            <LocationRow data={data} />
            {continuity ? <continuity.Mark slot={data.slot} stack={null} /> : null}
            <CharacterRow data={data} />
            {objects && data.uid && !special ? <objects.Row uid={data.uid} /> : null}
            {arcs && data.kind !== NOTE_LIST ? <arcs.Rows card={arcCard} withoutKnowledge={data.kind === TIME_CRAFT} /> : null}
            <Mentions data={data} />
          </>
        ) : view.mini && data.chars.length > 0 ? (
          <div className="qm-chips qm-chips-mini">
            {data.chars.slice(0, 3).map((c) => (
              <MiniChip key={c} name={c} />
            ))}
            {data.chars.length > 3 ? <span className="qm-more">+{data.chars.length - 3}</span> : null}
          </div>
        ) : null}
        <div className={`qm-card-stackbar ${expanded ? "qm-shown" : ""}`}>
          {data.stackCount > 1 && ops.openStack ? (
            <button
              type="button"
              className="qm-text-button qm-stack-count"
              title={`See the ${data.stackCount} cards in this stack`}
              onClick={() => ops.openStack!(data.slot)}
            >
              ▤ ×{data.stackCount}
            </button>
          ) : data.stackCount > 1 && ops.toggleExpand ? (
            <span className="qm-stack-count" title={`See the ${data.stackCount} cards in this stack`}>
              ▤ ×{data.stackCount}
            </span>
          ) : null}
          {!structured ? (
            <button type="button" className="qm-text-button" title="Open in the Beat Writer" onClick={open}>
              View
            </button>
          ) : null}
          {data.stackCount > 1 && ops.toggleExpand ? (
            <button
              type="button"
              className="qm-text-button"
              title={expanded ? "Put the stack back" : "Lay the stack out along the track"}
              onClick={() => ops.toggleExpand!(data.slot)}
            >
              {expanded ? "Collapse" : "Expand"}
            </button>
          ) : null}
        </div>
        {!view.compact || view.mini ? (
          <div className={`qm-card-foot ${arcs && !header ? "qm-card-foot-arcs" : ""}`}>
            {arcs && !header ? <arcs.Buttons card={arcCard} /> : null}
            {!research ? (
              <button
                type="button"
                className="qm-text-button qm-research"
                title="Switch to Research mode, so it doesn't count toward your word goals"
                aria-label="Research"
                onClick={() => ops.setMode(data.slot, "research")}
              >
                {/* Beside the arc buttons only the icon fits the card's width. */}
                <Icon name="search" />
                {arcs && !header ? null : " Research"}
              </button>
            ) : null}
            <span className="qm-grow" />
            <TargetField data={data} placeholder="TWC" />
          </div>
        ) : null}
        {(!view.compact || view.mini) && !view.orphanLane ? (
          <footer className="qm-card-type">
            {data.library && typeof data.kind === "number" && ops.openLibraryCard ? (
              <button
                type="button"
                className="qm-type-name qm-type-open"
                title={`Open ${footer.name}`}
                onClick={(e) => {
                  e.stopPropagation();
                  ops.openLibraryCard?.(data.kind as number);
                }}
              >
                <span>{footer.name}</span>
                {footer.sub ? <span className="qm-type-sub">{footer.sub}</span> : null}
              </button>
            ) : (
              <span className="qm-type-name">
                <span>{footer.name}</span>
                {footer.sub ? <span className="qm-type-sub">{footer.sub}</span> : null}
              </span>
            )}
            <SdtBars data={data} />
          </footer>
        ) : null}
      </article>
    </div>
  );
}

/** The scene card, drawn again only when what it shows changed. */
export const SceneCard = memo(SceneCardView, (a, b) => {
  return (
    a.label === b.label &&
    a.selected === b.selected &&
    a.expanded === b.expanded &&
    a.tour === b.tour &&
    a.view.compact === b.view.compact &&
    a.view.mini === b.view.mini &&
    a.view.orphanLane === b.view.orphanLane &&
    sameCardData(a.data, b.data)
  );
});

/** The title a card's Beat Writer shows. */
export function beatWriterTitle(data: CardData): string {
  return cardTitleOr(data, "");
}
