#include "core/containers/linked_list.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <new>

namespace ox {

UntypedList::UntypedList(UntypedList&& other) noexcept
    : m_first(std::exchange(other.m_first, nullptr)),
      m_last(std::exchange(other.m_last, nullptr)),
      m_current(std::exchange(other.m_current, nullptr)),
      m_elementSize(other.m_elementSize),
      m_count(std::exchange(other.m_count, 0)),
      m_index(std::exchange(other.m_index, -1)) {}

UntypedList& UntypedList::operator=(UntypedList&& other) noexcept {
  if (this != &other) {
    Vide();
    m_first = std::exchange(other.m_first, nullptr);
    m_last = std::exchange(other.m_last, nullptr);
    m_current = std::exchange(other.m_current, nullptr);
    m_elementSize = other.m_elementSize;
    m_count = std::exchange(other.m_count, 0);
    m_index = std::exchange(other.m_index, -1);
  }
  return *this;
}

void UntypedList::Initialise() {
  m_first = m_last = m_current = nullptr;
  m_count = 0;
  m_index = -1;
}

void UntypedList::Copie(const UntypedList& other) {
  m_first = other.m_first;
  m_last = other.m_last;
  m_current = other.m_current;
  m_elementSize = other.m_elementSize;
  m_count = other.m_count;
  m_index = other.m_index;
}

void UntypedList::Suivant() {
  if (!m_current) return;
  m_current = m_current->next;
  ++m_index;
}

void* UntypedList::pSuivant() {
  if (!m_current || !m_current->next) return nullptr;
  m_current = m_current->next;
  ++m_index;
  return m_current->pElement();
}

void* UntypedList::pVaA(int32_t index) {
  if (index < 0 || index >= m_count) return nullptr;
  const int32_t fromHead = index;
  const int32_t fromTail = m_count - 1 - index;
  const int32_t fromCursor = m_current ? (m_index > index ? m_index - index : index - m_index) : m_count;
  // The shortest walk: from the cursor when it is strictly nearer than both ends, else from the nearer end.
  if (m_current && fromCursor < std::min(fromHead, fromTail)) {
    if (m_index >= index) {
      for (int32_t i = 0; i < fromCursor; ++i) m_current = m_current->previous;
    } else {
      for (int32_t i = 0; i < fromCursor; ++i) m_current = m_current->next;
    }
  } else if (fromHead <= fromTail) {
    m_current = m_first;
    for (int32_t i = 0; i < fromHead; ++i) m_current = m_current->next;
  } else {
    m_current = m_last;
    for (int32_t i = 0; i < fromTail; ++i) m_current = m_current->previous;
  }
  m_index = index;
  return m_current->pElement();
}

void* UntypedList::pInsere(const void* element, bool before) {
  if (m_count > 0 && !m_current) return nullptr;  // the cursor has run past the end
  auto* node = static_cast<Node*>(malloc(sizeof(Node) + m_elementSize));
  if (!node) throw std::bad_alloc();
  memcpy(node->pElement(), element, m_elementSize);
  if (m_count == 0) {
    node->next = node->previous = nullptr;
    m_first = m_last = node;
    m_index = 0;
  } else if (before) {
    node->next = m_current;
    node->previous = m_current->previous;
    if (m_current->previous)
      m_current->previous->next = node;
    else
      m_first = node;
    m_current->previous = node;
  } else {
    node->previous = m_current;
    node->next = m_current->next;
    if (m_current->next)
      m_current->next->previous = node;
    else
      m_last = node;
    m_current->next = node;
    ++m_index;
  }
  ++m_count;
  m_current = node;
  return node->pElement();
}

void UntypedList::SupprimeCourant() {
  Node* node = m_current;
  if (!node) return;
  if (node == m_first) m_first = node->next;
  if (node == m_last) m_last = node->previous;
  if (node->previous) node->previous->next = node->next;
  if (node->next) node->next->previous = node->previous;
  Node* previous = node->previous;
  free(node);
  --m_count;
  if (previous) {
    m_current = previous;
    --m_index;
  } else {
    m_current = m_first;
    m_index = m_first ? 0 : -1;
  }
}

void UntypedList::Vide() {
  if (m_count == 0) return;
  for (Node* node = m_first; node;) {
    Node* next = node->next;
    free(node);
    node = next;
  }
  Initialise();
}

}  // namespace ox
