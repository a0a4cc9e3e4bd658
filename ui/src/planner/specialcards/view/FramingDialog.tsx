// "Frame photo": drag to move the crop, the wheel to zoom; "Set" keeps the
// framing, "Cancel" or the backdrop leaves the card as it was.

import { useRef, useState } from "react";
import { createPortal } from "react-dom";
import { Modal } from "../../../kit/Modal";
import { dragCrop, framedStyle, wheelScale } from "../model/photoFraming";

export interface Framing {
  cropX: number;
  cropY: number;
  scale: number;
}

interface Props {
  dataUrl: string;
  start: Framing;
  onSet(f: Framing): void;
  onCancel(): void;
}

export function FramingDialog({ dataUrl, start, onSet, onCancel }: Props) {
  const [f, setF] = useState<Framing>(start);
  const frame = useRef<HTMLDivElement>(null);
  const drag = useRef<{ x: number; y: number; from: Framing } | null>(null);
  return createPortal(
    <Modal title="Frame photo" subtitle="Drag to reposition, scroll to zoom" onDismiss={onCancel} width={360} className="qm-frame-dialog">
      <div
        ref={frame}
        className="qm-photo-frame qm-frame-edit"
        onPointerDown={(e) => {
          e.currentTarget.setPointerCapture(e.pointerId);
          drag.current = { x: e.clientX, y: e.clientY, from: f };
        }}
        onPointerMove={(e) => {
          const d = drag.current;
          if (!d) return;
          const width = frame.current?.clientWidth ?? 0;
          setF({ ...d.from, ...dragCrop(d.from, e.clientX - d.x, e.clientY - d.y, width) });
        }}
        onPointerUp={() => (drag.current = null)}
        onWheel={(e) => setF((cur) => ({ ...cur, scale: wheelScale(cur.scale, e.deltaY) }))}
      >
        <img src={dataUrl} alt="" draggable={false} style={framedStyle(f)} />
      </div>
      <div className="qm-modal-actions">
        <span className="qm-frame-zoom">{Math.round(f.scale * 100)}% zoom</span>
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={() => onSet(f)}>
          Set
        </button>
      </div>
    </Modal>,
    document.body,
  );
}
