// Split view in the Beat Writer: the toolbar's "Split View", the button in the
// page margin, the chooser, and the second pane, editable for another beat or
// read-only for an earlier draft. It is offered only when the planner can list
// the board's beats and build a request for one of them.

import { useEffect, useMemo, useState, type ReactNode, type RefObject } from "react";
import type { BeatWriterRequest } from "../../model/beatWriterRequest";
import type { WritingStyle } from "../../model/writingStyleCss";
import type { BeatVersion } from "../../versions/model/beatVersion";
import { dayMonth } from "../../versions/model/versionRules";
import type { EditorKeyAction } from "../../view/editorKeys";
import type { BeatWriterTool } from "../../view/BeatWriterToolbar";
import { draftPaneTitle, marginButtonTitle, marginCentre, marginSide, splitChoices, type SplitSide } from "../model";
import { DraftPane } from "./DraftPane";
import { SplitChooser } from "./SplitChooser";
import { SplitPane, type SplitVersions } from "./SplitPane";
import "./splitView.css";

export interface SplitViewInput {
  /** The main pane's request: its place, and the planner's `navSeq` and `onBuildSplitRequest`. */
  request: BeatWriterRequest;
  /** The main pane's current title, for a draft's pane. */
  title: string;
  /** The main pane's layout, for a draft's pane. */
  style: WritingStyle;
  /** The open beat's drafts and takes. */
  versionList: readonly BeatVersion[];
  versions?: SplitVersions;
  addFlushHook?: (flush: () => void) => () => void;
  focus: boolean;
  /** The main page and its editor, whose margins offer the button. */
  page: RefObject<HTMLElement | null>;
  editor: RefObject<HTMLElement | null>;
}

type Shown =
  | { kind: "chooser"; refused: boolean }
  | { kind: "beat"; request: BeatWriterRequest; label: string; key: string }
  | { kind: "draft"; title: string; html: string; key: number };

/** Where the margin button sits, in the sheet's coordinates. */
interface MarginButton {
  side: SplitSide;
  x: number;
  y: number;
}

/** The toolbar's tool, the margin button and the second pane, the sheet's class while a pane is open, and the `bw_split` chord. */
export function useSplitView(input: SplitViewInput) {
  const { request, focus, page, editor } = input;
  const build = request.onBuildSplitRequest;
  const available = !!request.navSeq && !!build;
  const [shown, setShown] = useState<Shown | null>(null);
  const [side, setSide] = useState<SplitSide>("right");
  const [margin, setMargin] = useState<MarginButton | null>(null);

  const choices = useMemo(
    () =>
      splitChoices(request.navSeq ?? [], { slotIdx: request.slotIdx ?? -1, stackIdx: request.stackIdx ?? -1 }, input.versionList, dayMonth),
    [request.navSeq, request.slotIdx, request.stackIdx, input.versionList],
  );

  // The margin button follows the pointer over the page while no split is open.
  const offerMargin = available && !focus && shown === null;
  useEffect(() => {
    const area = page.current?.parentElement;
    if (!offerMargin || !area) {
      setMargin(null);
      return;
    }
    const onMove = (e: MouseEvent) => {
      const pageBox = page.current?.getBoundingClientRect();
      const editorBox = editor.current?.getBoundingClientRect();
      const sheetBox = page.current?.closest(".bw-sheet")?.getBoundingClientRect();
      if (!pageBox || !editorBox || !sheetBox) return;
      const at = marginSide(e.clientX, editorBox, pageBox);
      setMargin((now) => {
        if (at === null) return null;
        if (now?.side === at) return now;
        return { side: at, x: marginCentre(at, editorBox, pageBox) - sheetBox.left, y: pageBox.top + pageBox.height / 2 - sheetBox.top };
      });
    };
    const onLeave = () => setMargin(null);
    area.addEventListener("mousemove", onMove);
    area.addEventListener("mouseleave", onLeave);
    return () => {
      area.removeEventListener("mousemove", onMove);
      area.removeEventListener("mouseleave", onLeave);
    };
  }, [offerMargin, page, editor]);

  // Closing whatever is open: a pane commits its prose as it goes.
  const toggle = () => setShown((now) => (now ? null : { kind: "chooser", refused: false }));

  const openBeat = (slot: number, stack: number, label: string) => {
    const built = build?.(slot, stack) ?? null;
    // A card the planner cannot open any more opens nothing.
    if (!built) return setShown({ kind: "chooser", refused: true });
    setShown({ kind: "beat", request: built, label, key: `${slot}:${stack}` });
  };

  const close = () => setShown(null);

  let content: ReactNode = null;
  if (shown?.kind === "chooser") {
    content = (
      <>
        <SplitChooser
          choices={choices}
          onDraft={(d) => setShown({ kind: "draft", title: draftPaneTitle(d.label, input.title), html: d.html, key: d.ts })}
          onBeat={(b) => openBeat(b.slotIdx, b.stackIdx, b.label)}
          onClose={close}
        />
        {shown.refused ? <p className="bw-split-refused">That scene can no longer be opened.</p> : null}
      </>
    );
  } else if (shown?.kind === "beat") {
    content = (
      <SplitPane
        key={shown.key}
        request={shown.request}
        label={shown.label}
        versions={input.versions}
        addFlushHook={input.addFlushHook}
        onClose={close}
      />
    );
  } else if (shown?.kind === "draft") {
    content = <DraftPane key={shown.key} title={shown.title} html={shown.html} style={input.style} onClose={close} />;
  }

  const tools: BeatWriterTool[] = available
    ? [
        {
          id: "split",
          label: shown && shown.kind !== "chooser" ? "Close Split View" : "Split View",
          title: shown ? undefined : "Open another scene, or an earlier draft, beside this one",
          active: shown !== null,
          onToggle: toggle,
        },
      ]
    : [];

  const view = (
    <>
      {margin && offerMargin ? (
        <button
          type="button"
          className="bw-split-margin"
          style={{ left: margin.x, top: margin.y }}
          title={marginButtonTitle(margin.side)}
          onClick={() => {
            setSide(margin.side);
            setMargin(null);
            setShown({ kind: "chooser", refused: false });
          }}
        >
          Split View
        </button>
      ) : null}
      {shown ? (
        <div className={`bw-split bw-split-${side}`} hidden={focus}>
          {content}
        </div>
      ) : null}
    </>
  );

  return {
    tools,
    view,
    /** The sheet widens while a second pane or the chooser is beside the page. */
    sheetClass: shown && !focus ? "bw-split-on" : "",
    /** The `bw_split` chord toggles split view; answers whether it took the key. */
    chord: (action: EditorKeyAction | null): boolean => {
      if (!available || focus || action?.kind !== "tool" || action.tool !== "bw_split") return false;
      toggle();
      return true;
    },
  };
}
