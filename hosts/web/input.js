// What the person gives the program: keys from a physical keyboard, text from
// a touch screen's keyboard, the on-screen keys a phone's keyboard lacks, the
// mouse or a finger over the picture, and pastes.
//
// A touch screen opens its keyboard only for a text field: an invisible one
// lies over the picture, so that a tap on the picture focuses it. What its
// keyboard types arrives as input events (Android reports its keys as
// "Unidentified", 229), which become the program's keys.
'use strict';

(function(page) {
  function $(id) { return document.getElementById(id); }

  var WIDTH = 640, HEIGHT = 350;

  // Shift, Ctrl, Alt, AltGraph, Meta, as web_keyDown takes them.
  function pressKey(key, code, flags) {
    var k = page.newString(key), c = page.newString(code);
    var taken = Module._web_keyDown(k, c, flags);
    Module._free(k);
    Module._free(c);
    if (taken) page.delivered(true);
    return taken;
  }

  // Keys and pastes for the program: not those for a field of the page's own
  // (the CSV dialog's), nor any while one of its dialogs is open.
  function forProgram(e) {
    if (!page.takesInput() || document.querySelector('dialog[open]')) return false;
    var target = e.target;
    return !(target && target !== $('typing') &&
             (/^(INPUT|SELECT|TEXTAREA)$/.test(target.tagName) || target.isContentEditable));
  }

  // The page's own controls (its buttons, its links) keep their keys: Tab
  // moves on, Enter and Space press them. With the focus on the picture, or
  // on nothing, the keys are the program's; Tab only on the picture.
  function keyForProgram(e) {
    if (!forProgram(e)) return false;
    var target = e.target;
    if (target === $('typing')) return true;
    // (A control no longer shown, in a dialog closed, keeps the focus as if
    // nothing had it.)
    if (target && target !== document && target !== document.body && target !== document.documentElement &&
        !(target.getClientRects && target.getClientRects().length === 0))
      return false;
    return e.key !== 'Tab';
  }

  // Once a dialog of the page is closed, the keys go back to the program:
  // the focus leaves the dialog's button for nothing (the picture's field
  // would open a touch screen's keyboard, and its caret would blink unseen).
  function keysToProgram() {
    var focused = document.activeElement;
    if (focused && focused.closest && focused.closest('dialog')) focused.blur();
  }

  // F6 goes from the picture to the panel's first control, and back: the
  // program takes Tab, and has no use for F6.
  function toOtherSide(e) {
    if (e.key !== 'F6' || e.altKey || e.ctrlKey || e.metaKey || document.querySelector('dialog[open]'))
      return false;
    e.preventDefault();
    var field = $('typing');
    if (document.activeElement === field) {
      var first = document.querySelector('#panel button, #panel a');
      if (first) first.focus();
    } else {
      field.focus({preventScroll: true});
    }
    return true;
  }

  function onKeyDown(e) {
    if (toOtherSide(e) || !keyForProgram(e) || e.isComposing) return;
    var flags = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
        (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) | (e.metaKey ? 16 : 0);
    if (pressKey(e.key, e.code, flags)) e.preventDefault();
  }

  function typeText(text) {
    if (!text) return;
    var at = page.newString(text);
    Module._web_typeText(at);
    Module._free(at);
    page.delivered(true);
  }

  // --- the touch screen's keyboard ---

  // What the keyboard inserts or deletes outside a composition arrives as a
  // beforeinput event that the page cancels: its text, or a Backspace, goes to
  // the program, and the field stays as it was, wherever its caret or
  // selection lies (a tap on the picture moves them). A composition (a word
  // the keyboard proposes, an accent being built) cannot be cancelled: the
  // field's text, compared with what was already typed of it, becomes the
  // program's keys, and the field is emptied once it ends.
  //
  // The field keeps one character, the caret after it, so that a keyboard that
  // sends nothing for Backspace in an empty field still has one to delete.
  var KEEP = '\u00a0';
  var typed = '';  // what the field holds besides KEEP, already typed
  var composing = false;

  function emptyField() {
    var field = $('typing');
    field.value = KEEP;
    field.setSelectionRange(KEEP.length, KEEP.length);
    typed = '';
  }

  // The caret back after KEEP, where a tap or a long press left it elsewhere.
  function caretToEnd() {
    var field = $('typing'), end = field.value.length;
    if (composing || document.activeElement !== field) return;
    if (field.selectionStart !== end || field.selectionEnd !== end) field.setSelectionRange(end, end);
  }

  function backspaces(count) {
    for (var i = 0; i < count; i++) pressKey('Backspace', 'Backspace', 0);
  }

  // The field's text as keys: what changed since the last look (`e`, the
  // input event, says whether it was a deletion).
  function onFieldInput(e) {
    var value = $('typing').value;
    if (!page.takesInput()) {
      if (!composing) emptyField();
      return;
    }
    var at = value.indexOf(KEEP), now;
    if (at >= 0) {
      now = value.slice(0, at) + value.slice(at + KEEP.length);
    } else if (e && /^delete/.test(e.inputType)) {
      // The kept character itself was deleted: one Backspace more.
      backspaces(typed.length + 1);
      emptyField();
      return;
    } else {
      now = value;  // a composition put in its place
    }
    var same = 0;
    while (same < typed.length && same < now.length && typed[same] === now[same]) same++;
    backspaces(typed.length - same);
    typeText(now.slice(same).replace(/[\r\n]/g, ''));
    typed = now;
    if (!composing) emptyField();
  }

  function onBeforeInput(e) {
    if (!page.takesInput()) return;
    var type = e.inputType;
    if (type === 'insertLineBreak' || type === 'insertParagraph') {
      e.preventDefault();
      pressKey('Enter', 'Enter', 0);
      return;
    }
    if (composing || !e.cancelable || typed !== '') return;
    if (type === 'insertText' && e.data) {
      e.preventDefault();
      typeText(e.data.replace(/[\r\n]/g, ''));
    } else if (type === 'deleteContentBackward') {
      e.preventDefault();
      pressKey('Backspace', 'Backspace', 0);
    } else if (/^delete/.test(type)) {
      e.preventDefault();  // a word or a line at once: the field holds none
    }
  }

  function setUpField() {
    var field = $('typing');
    emptyField();
    field.addEventListener('beforeinput', onBeforeInput);
    field.addEventListener('input', onFieldInput);
    field.addEventListener('compositionstart', function() { composing = true; });
    field.addEventListener('compositionend', function() {
      composing = false;
      onFieldInput();
    });
    field.addEventListener('focus', function() { emptyField(); });
    // A tap places the caret as its mouse button goes down; a long press
    // selects: each is undone at once.
    ['mouseup', 'click', 'select', 'selectionchange'].forEach(function(type) {
      field.addEventListener(type, caretToEnd);
    });
    document.addEventListener('selectionchange', caretToEnd);
  }

  // --- on-screen keys: what a phone's keyboard lacks ---

  function setUpKeyRow() {
    // A finger's key acts when it is lifted: the browser may make no click of
    // a tap (one that follows a drag on the picture, for one).
    var clickAfterTouch = 0;
    Array.prototype.forEach.call(document.querySelectorAll('#keys button'), function(button) {
      function press() {
        if (!page.takesInput()) return;
        pressKey(button.dataset.key, button.dataset.code || button.dataset.key,
                 Number(button.dataset.flags || 0));
      }
      // Pressing a key leaves the focus where it was: the touch keyboard stays open.
      button.addEventListener('pointerdown', function(e) { e.preventDefault(); });
      button.addEventListener('pointerup', function(e) {
        if (e.pointerType === 'mouse') return;
        clickAfterTouch = performance.now() + 1000;
        press();
      });
      button.addEventListener('click', function() {
        if (performance.now() < clickAfterTouch) return;
        press();
      });
    });
  }

  // --- the pointer over the picture: the mouse, or a finger ---

  function screenPixel(e) {
    var r = $('picture').getBoundingClientRect();
    return {
      x: Math.floor((e.clientX - r.left) * WIDTH / r.width),
      y: Math.floor((e.clientY - r.top) * HEIGHT / r.height),
    };
  }

  function onPointer(e) {
    // The on-screen keys lie on the picture's side too: a finger on them is
    // no pointer.
    if (!page.takesInput() || e.target.closest('#keys')) return;
    // A finger moves the pointer only while it touches.
    if (e.pointerType === 'touch' && e.type === 'pointermove' && !e.buttons) return;
    var p = screenPixel(e);
    Module._web_pointerMoved(p.x, p.y);
    page.delivered(false);
  }

  // --- paste ---

  function paste(text) {
    if (!page.takesInput() || !text) return;
    var at = page.newString(text);
    Module._web_paste(at);
    Module._free(at);
    page.delivered(true);
  }

  // Ctrl+V, Shift+Ins, or the touch screen's own "Pegar" on the text field:
  // no permission is asked for.
  function onPaste(e) {
    if (!forProgram(e)) return;
    e.preventDefault();
    paste(e.clipboardData ? e.clipboardData.getData('text/plain') : '');
  }

  // The button reads the clipboard where the browser lets it; where it does
  // not (phones), the text field takes a paste from the system's menu.
  function pasteButton() {
    var refused = ajusteLanguage.text('Para pegar: Ctrl+V, o mantenga el dedo sobre la imagen y elija Pegar.');
    if (!navigator.clipboard || !navigator.clipboard.readText) {
      page.say(refused);
      $('typing').focus();
      return;
    }
    navigator.clipboard.readText().then(paste, function() {
      page.say(refused);
      $('typing').focus();
    });
  }

  function setUp() {
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('close', function(e) {
      if (e.target.tagName === 'DIALOG') keysToProgram();
    }, true);
    // The pointer over the picture's side of the page: using the panel leaves
    // it where it was.
    var stage = $('stage');
    stage.addEventListener('pointermove', onPointer);
    stage.addEventListener('pointerdown', onPointer);
    document.addEventListener('paste', onPaste);
    $('paste').onclick = page.afterClick(pasteButton);
    setUpField();
    setUpKeyRow();
  }

  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', setUp);
  else
    setUp();
})(ajustePage);
