// CTableConteneurRetenue: the table of children that an object's interface object carries, kept by the object.
#ifndef CONTROLS_BASE_CONTAINER_TABLE_HOLDER_H_
#define CONTROLS_BASE_CONTAINER_TABLE_HOLDER_H_

class CObjet;
class IElementsConteneur;

// Kept when the object makes its interface object, and handed to other modules that ask for the object's
// container. The table lives inside the interface object: the holder owns nothing.
class CTableConteneurRetenue {
 public:
  void Retient(IElementsConteneur* pclTable) { m_pclTable = pclTable; }
  // The table, the owner's interface object made on the first request (the reference that the making takes is
  // given back at once); null for an owner whose interface object carries none.
  IElementsConteneur* pclGet(CObjet& proprietaire);

 private:
  IElementsConteneur* m_pclTable = nullptr;  // inside the interface object
};

#endif  // CONTROLS_BASE_CONTAINER_TABLE_HOLDER_H_
