// The Beat Writer's toolbar: character formats, the format menu, a
// script's element buttons, the tools of other owners, the panels and
// modes, Drafts & takes, and the badge of the beat's layout.

import { useRef } from "react";
import { SCRIPT_ELS, type ScriptEl } from "../model/contdCues";
import { STYLE_BLURB, STYLE_LABEL, resolveStyle, type WritingStyle } from "../model/writingStyleCss";
import { versionsButtonLabel } from "../versions/view/VersionsPanel";
import type { BeatVersion } from "../versions/model/beatVersion";
import { FormatMenu } from "./FormatMenu";
import type { BlockTag } from "./keyCommands";
import type { WriterTool } from "./keyRules";
import { MoreTools } from "./toolfit/MoreTools";
import { fitsByOrder, inFittingOrder, splitTools } from "./toolfit/toolFitting";
import { useToolFitting } from "./toolfit/useToolFitting";
import "./toolfit/toolfit.css";

/** A tool that a later part of the editor adds to the toolbar. */
export interface BeatWriterTool {
  id: string;
  label: string;
  title?: string;
  active?: boolean;
  onToggle: () => void;
}

/** What the toolbar is given. */
export interface BeatWriterToolbarProps {
  /** Tells the Beat Writer an editing command changed its editor. */
  onInput(): void;
  formatOpen: boolean;
  onFormatOpen(update: (open: boolean) => boolean): void;
  group: string;
  runBlock(tag: BlockTag): void;
  scriptLike: boolean;
  applyScriptClass(cls: ScriptEl | null): void;
  extraTools: readonly BeatWriterTool[];
  tools: ReadonlySet<WriterTool>;
  toggle(tool: WriterTool): void;
  /** Story tags and open gaps in the prose. */
  tags: number;
  /** Drafts & takes is offered (its owner can open and keep them). */
  versionsAvailable: boolean;
  versionList: readonly BeatVersion[];
  toggleVersions(): void;
  beatStyle: WritingStyle | undefined;
  researchBeat: boolean;
}

/** The toolbar row under the header. */
export function BeatWriterToolbar(props: BeatWriterToolbarProps) {
  const { onInput, formatOpen, onFormatOpen, group, runBlock, scriptLike, applyScriptClass, extraTools, tools, toggle, tags } = props;
  const researchBeat = props.researchBeat;
  const badge = researchBeat ? "Research" : STYLE_LABEL[resolveStyle(props.beatStyle ?? "book")];
  const badgeStyle = resolveStyle(props.beatStyle ?? "book");
  const badgeTitle = `This beat is laid out as ${badge}. ${researchBeat ? STYLE_BLURB.plain : STYLE_BLURB[badgeStyle]}${researchBeat ? " Research beats are always plain and never reach the compiled manuscript." : ""}`;
  const own: BeatWriterTool[] = [
    {
      id: "typewriter",
      label: "Typewriter",
      title: "Typewriter scrolling",
      active: tools.has("typewriter"),
      onToggle: () => toggle("typewriter"),
    },
    { id: "focus", label: "Focus", title: "Focus mode", onToggle: () => toggle("focus") },
    ...(props.versionsAvailable
      ? [
          {
            id: "versions",
            label: versionsButtonLabel(props.versionList),
            title: "Drafts & takes",
            active: tools.has("versions"),
            onToggle: props.toggleVersions,
          },
        ]
      : []),
  ];
  const all = [...extraTools, ...own];
  const fixed = all.filter((t) => !fitsByOrder(t.id));
  const rowRef = useRef<HTMLDivElement>(null);
  const fitted = inFittingOrder(all);
  const shown = useToolFitting(rowRef, fitted.length, all.map((t) => `${t.label}${t.active ? "\u0001" : ""}`).join("\u0000"));
  const { row, more } = splitTools(all, shown);
  return (
    <div className="bw-toolbar" ref={rowRef}>
      <button
        type="button"
        className="bw-tool bw-b"
        title="Bold"
        onMouseDown={(e) => e.preventDefault()}
        onClick={() => (document.execCommand("bold"), onInput())}
      >
        B
      </button>
      <button
        type="button"
        className="bw-tool bw-i"
        title="Italic"
        onMouseDown={(e) => e.preventDefault()}
        onClick={() => (document.execCommand("italic"), onInput())}
      >
        I
      </button>
      <button
        type="button"
        className="bw-tool bw-u"
        title="Underline"
        onMouseDown={(e) => e.preventDefault()}
        onClick={() => (document.execCommand("underline"), onInput())}
      >
        U
      </button>
      <span className="bw-anchor">
        <button
          type="button"
          className="bw-tool"
          title="Paragraph and style"
          onMouseDown={(e) => e.preventDefault()}
          onClick={() => onFormatOpen((o) => !o)}
        >
          ¶ <span className="bw-caret">▾</span>
        </button>
        {formatOpen ? (
          <FormatMenu
            group={group}
            onClose={() => onFormatOpen(() => false)}
            onBlock={runBlock}
            onCommand={(cmd, value) => {
              document.execCommand(cmd, false, value);
              onInput();
            }}
          />
        ) : null}
      </span>
      {scriptLike ? (
        <span className="bw-script" title="Tab cycles · ⌃⌥⌘1-6 direct">
          <span className="bw-script-label">Script</span>
          {SCRIPT_ELS.map((el) => (
            <button
              key={el.el}
              type="button"
              className="bw-tool bw-el"
              title={`${el.label} (⌃⌥⌘${el.digit})`}
              onMouseDown={(e) => e.preventDefault()}
              onClick={() => applyScriptClass(el.el)}
            >
              {el.label}
            </button>
          ))}
        </span>
      ) : null}
      <span className="bw-grow" />
      {fixed.map((tool) => (
        <ToolButton key={tool.id} tool={tool} />
      ))}
      <button type="button" className={`bw-tool ${tools.has("context") ? "bw-tool-on" : ""}`} onClick={() => toggle("context")}>
        Scene Context
      </button>
      <button type="button" className={`bw-tool ${tools.has("tags") ? "bw-tool-on" : ""}`} onClick={() => toggle("tags")}>
        Story Tags{tags > 0 ? ` (${tags})` : ""}
      </button>
      {row.map((tool) => (
        <ToolButton key={tool.id} tool={tool} />
      ))}
      <MoreTools tools={more} />
      <span className="bw-badge" title={badgeTitle}>
        {badge}
      </span>
    </div>
  );
}

/** One tool of the row: on while its panel or mode is. */
function ToolButton({ tool }: { tool: BeatWriterTool }) {
  return (
    <button
      type="button"
      className={`bw-tool bw-tool-${tool.id} ${tool.active ? "bw-tool-on" : ""}`}
      data-tour={tool.id === "lineedit" ? "bw-line-edit" : undefined}
      title={tool.title}
      onClick={tool.onToggle}
    >
      {tool.label}
    </button>
  );
}
