// The hover card round one control: the chain decides when it opens, the
// placement where; it draws over the page and, unless it offers a link into
// the guide, lets every click through to what lies under it.

import { useEffect, useLayoutEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactElement, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { IS_DESKTOP, openGuideWindow } from "../../../bridge";
import { HOVER_WRAP_CLASS } from "../../../kit/HoverHelp";
import { DESKTOP_TOP_MARGIN, EDGE, placeCard } from "../model/cardPlacement";
import { HoverChain, type ChainCard } from "../model/hoverChain";
import { PAGE_SHORTCUT_LABELS } from "../shortcutLabels";
import "./hoverHelp.css";

/** The chain every card of the page belongs to. */
export const PAGE_HOVER_CHAIN = new HoverChain();

/** What the card shows round its control. */
export interface Props {
  title: string;
  body: string;
  /** A small picture drawn by the caller, beside the text. */
  visual?: ReactNode;
  /** "<guide id>/<step id>": the footer's link into the How-to Guide. */
  learnMore?: string;
  /** The shortcuts record's field whose accelerator the pill shows. */
  shortcutId?: string;
  /** One control; its first element is the anchor. */
  children: ReactElement;
  /** While true the card does not open, and closes if open. */
  quiet?: boolean;
  /** The chain the card joins (the page's unless a test gives its own). */
  chain?: HoverChain;
}

/** `children` with a hover card, adding no layout box of its own. */
export function HoverHelpCard({ chain = PAGE_HOVER_CHAIN, quiet, ...props }: Props) {
  const wrapRef = useRef<HTMLSpanElement>(null);
  const at = useRef<{ x: number; anchor: DOMRect | null }>({ x: 0, anchor: null });
  const [open, setOpen] = useState(false);
  const card = useMemo<ChainCard>(() => ({ show: () => setOpen(true), hide: () => setOpen(false) }), []);
  const lingers = Boolean(props.learnMore);
  const lingersRef = useRef(lingers);
  lingersRef.current = lingers;
  const shortcutRef = useRef(props.shortcutId);
  shortcutRef.current = props.shortcutId;
  const quietRef = useRef(quiet);
  quietRef.current = quiet;
  useEffect(() => {
    if (quiet) chain.press(card);
  }, [quiet, chain, card]);

  // Native listeners: the card is portalled out of the wrapper, so React's own enter and leave would treat it as inside.
  useEffect(() => {
    const wrap = wrapRef.current;
    if (!wrap) return;
    const outside = (e: MouseEvent) => !(e.relatedTarget instanceof Node && wrap.contains(e.relatedTarget));
    const over = (e: MouseEvent) => {
      if (!outside(e) || quietRef.current) return;
      const anchor = wrap.firstElementChild;
      at.current = { x: e.clientX, anchor: anchor ? anchor.getBoundingClientRect() : null };
      // Asked now, the accelerators are usually there by the time the card opens.
      PAGE_SHORTCUT_LABELS.label(shortcutRef.current);
      chain.enter(card);
    };
    const out = (e: MouseEvent) => {
      if (outside(e)) chain.leave(card, lingersRef.current);
    };
    const down = () => chain.press(card);
    wrap.addEventListener("mouseover", over);
    wrap.addEventListener("mouseout", out);
    wrap.addEventListener("mousedown", down);
    return () => {
      wrap.removeEventListener("mouseover", over);
      wrap.removeEventListener("mouseout", out);
      wrap.removeEventListener("mousedown", down);
      chain.forget(card);
    };
  }, [chain, card]);

  return (
    <span className={HOVER_WRAP_CLASS} ref={wrapRef}>
      {props.children}
      {open &&
        createPortal(
          <CardBody
            {...props}
            anchor={wrapRef.current?.firstElementChild?.getBoundingClientRect() ?? at.current.anchor}
            pointerX={at.current.x}
            onEnter={() => chain.enterCard(card)}
            onLeave={() => chain.leaveCard(card)}
            onLearnMore={(target) => {
              chain.press(card);
              void openGuideWindow(target);
            }}
          />,
          document.body,
        )}
    </span>
  );
}

interface CardBodyProps extends Omit<Props, "children" | "chain" | "quiet"> {
  anchor: DOMRect | null;
  pointerX: number;
  onEnter(): void;
  onLeave(): void;
  onLearnMore(target: string): void;
}

function CardBody(props: CardBodyProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<{ left: number; top: number; above: boolean } | null>(null);
  useSyncExternalStore(
    (listener) => PAGE_SHORTCUT_LABELS.subscribe(listener),
    () => PAGE_SHORTCUT_LABELS.version(),
  );
  const shortcut = PAGE_SHORTCUT_LABELS.label(props.shortcutId);
  const { anchor, pointerX } = props;

  // Placed once its height is known; drawn hidden until then.
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el || !anchor) return;
    setPlace(
      placeCard({
        anchor,
        pointerX,
        cardHeight: el.offsetHeight,
        window: { width: window.innerWidth, height: window.innerHeight },
        topMargin: IS_DESKTOP ? DESKTOP_TOP_MARGIN : EDGE,
      }),
    );
  }, [anchor, pointerX, shortcut]);

  const link = props.learnMore;
  return (
    <div
      ref={ref}
      className={`qm-hh-card${link ? " has-link" : ""}${place?.above ? " is-above" : ""}`}
      role="tooltip"
      style={place ? { left: place.left, top: place.top } : { left: 0, top: 0, visibility: "hidden" }}
      onMouseEnter={props.onEnter}
      onMouseLeave={props.onLeave}
    >
      <div className="qm-hh-main">
        <div className="qm-hh-text">
          <div className="qm-hh-head">
            <strong className="qm-hh-title">{props.title}</strong>
            {shortcut !== "" && <span className="qm-hh-keys">{shortcut}</span>}
          </div>
          <p className="qm-hh-body">{props.body}</p>
        </div>
        {props.visual && <div className="qm-hh-visual">{props.visual}</div>}
      </div>
      {link && (
        <button type="button" className="qm-hh-more" onClick={() => props.onLearnMore(link)}>
          Learn more in the How-to Guide ›
        </button>
      )}
    </div>
  );
}
